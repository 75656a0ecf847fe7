// The headers that most of the engine includes. Sources still include what they use.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
