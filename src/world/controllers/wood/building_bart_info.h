#pragma once

#include "core/game.h"

namespace game {

// One part of a house.
struct BuildingBartInfo {
    Handle<SceneObject> BuildingPartTransform;
    std::vector<Handle<SceneObject>> TransformsForFlyingWood;  // one piece of wood flies to each

    RECORD(BuildingPartTransform, TransformsForFlyingWood);
};

}  // namespace game
