#pragma once

#include <initializer_list>
#include <string_view>

#include "harness/bot/finger.h"

namespace harness {

// Taps the first button in reach that an open window, or a part of one, holds under one of these field names.
// Names are tried in order. False when there is none.
bool PressButton(Finger& finger, std::initializer_list<std::string_view> fieldNames);

}  // namespace harness
