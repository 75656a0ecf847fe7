#pragma once

#include "core/level/systems/base_level_component_system.h"

namespace engine {
class Sprite;
}

namespace game {

class AimObjectComponent;
class IAimable;

// For chunks whose goal is one particular object: puts its icon on the counter, and reports where it is.
class AimObjectComponentSystem : public BaseLevelComponentSystem {
public:
    // Each frame while there is an aim. Both positions are on the ground.
    static inline Event<Vector3 /*player*/, Vector3 /*aim*/, Sprite* /*icon*/, Sprite* /*arrow*/> OnClosestAimUpdated;

    void Initialize(CreatureChunk& chunk, Level& level) override;
    void UpdateLevelComponent() override;

private:
    const IAimable* GetFirstAimGroundController() const;  // the nearest
    static const IAimable* GetFirstAimEnemy();

    Handle<AimObjectComponent> aimObjectComponent;

    AUTHORED(AimObjectComponentSystem, BaseLevelComponentSystem);
};

}  // namespace game
