#pragma once

#include "core/game.h"

namespace game {

class SuperCreatureGroupPlaceholder;
class SuperCreatureMiniWorldBackground;

// Holds the mini worlds, side by side and out of sight. Only those of the card in the middle and its neighbours are
// active, and once the carousel has settled only the middle one is drawn.
class SuperCreatureRoomMiniWorldsGroup : public Component {
public:
    // With `emptyPlaceholder` the world already serves another card, and keeps its place.
    void AddNewWorlds(SuperCreatureGroupPlaceholder& creaturePlaceholder, SuperCreatureMiniWorldBackground& miniWorld,
                      bool emptyPlaceholder);
    void Init(Vector3 carouselCenter) { scrollCenter = carouselCenter; }
    void UpdateCurrentWorld(const SuperCreatureGroupPlaceholder* currentPlaceholder);
    void LockAnotherWorlds(const SuperCreatureGroupPlaceholder* placeholder);
    void DestroyAll();

private:
    static constexpr float MINI_WORLDS_POSITION_OFFSET = 100.f;
    static constexpr float STATIC_CAMERA_FACTOR = -1.5f;  // a camera's pan for each unit that its card is off centre

    struct WorldInfo {
        Handle<SuperCreatureGroupPlaceholder> creatureGroupPlaceholder;
        Handle<SceneObject> camera;
        Handle<SuperCreatureMiniWorldBackground> miniWorld;
    };

    void Activate(const WorldInfo& world);

    std::vector<WorldInfo> worlds;
    std::map<Handle<SceneObject>, Vector3> camerasCenterPoint;
    Vector3 scrollCenter = ZERO;

    AUTHORED(SuperCreatureRoomMiniWorldsGroup, Component);
};

}  // namespace game
