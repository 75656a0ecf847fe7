#pragma once

#include "core/game.h"

namespace game {

// Makes way for a room that takes over the screen, or gives the screen back: switches the terrain, the level's
// creatures, the camera's following and its effect, as far as the scene has them, and the listed objects.
void SetLevelViewEnabled(bool isEnabled, std::vector<Handle<SceneObject>>& furtherObjects);

}  // namespace game
