// What nearly every gameplay class needs of the engine. It is precompiled.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/time/time.h"

namespace game {

using namespace engine;

}  // namespace game
