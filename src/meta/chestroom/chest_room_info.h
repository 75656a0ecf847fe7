#pragma once

#include "core/game.h"

namespace engine {
class Label;
}

namespace game {

class Chest;
class ChestInfo;
class ChestRoomKey;
class Incubator;

// The places and pieces of the chest room's template.
class ChestRoomInfo : public Component {
public:
    std::vector<Handle<SceneObject>> chestsContainers;  // one chest stands on each
    Handle<Chest> chestTemplate;
    Handle<ChestInfo> chestVisualTemplate;
    Handle<SceneObject> cameraPoint;
    Handle<SceneObject> chestRoomContainer;
    Handle<SceneObject> creatureContainerCenterPoint;  // where the super creature's world is put
    Handle<SceneObject> sparkTarget;                   // where an opened chest's spark flies
    Handle<ChestRoomKey> key;
    Handle<Incubator> incubator;

    AUTHORED(ChestRoomInfo, Component, chestsContainers, chestTemplate, chestVisualTemplate, cameraPoint,
             chestRoomContainer, creatureContainerCenterPoint, sparkTarget, key, incubator);
};

}  // namespace game
