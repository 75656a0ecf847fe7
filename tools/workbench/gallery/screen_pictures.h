// Pictures of the running game. A request is "[PREFIX,...][:WIDTHxHEIGHT]", and chooses by the start of the names.
#pragma once

#include <string_view>

#include "workbench/gallery/contact_sheet.h"

namespace workbench {

void PictureWindows(ContactSheet& sheet, std::string_view request);
// One frame from the middle of a level, as STATE for the first chunk; a prefix also chooses the others, as STATE_1...
void PictureWorlds(ContactSheet& sheet, std::string_view request);

}  // namespace workbench
