#pragma once

#include <string_view>

namespace engine {

class SceneObject;

// A scene's objects, built at once under a new, inactive root object of the active scene. None for an unknown name.
SceneObject* CreateSceneCopy(std::string_view name);

}  // namespace engine
