#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace game {

class BreakingRock;
class Player;

// A rock that a strong enough player cracks and then ploughs through, piece by piece. It is whole again when its tile
// is next laid.
class BreakingRockController : public BaseGroundController {
public:
    static constexpr int EFFECT_POOL_COUNT = 20;
    // For each piece that is knocked loose.
    static inline Event<> OnRockBreaking;

    void Initialize(Player& player) override;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    void SetCracked(bool cracked);
    void Creature_OnCollision(Collider& other);
    void Crack();
    void KnockLoose(Body& body, Collider& collider);

    Handle<SceneObject> normalStone;
    Handle<BreakingRock> breakingRock;  // a template
    Handle<Collider> rockTriggerCollider;
    std::vector<Handle<Collider>> disableOnDestroyCollider;
    AnimationInfo hideAnimationInfo;  // a piece flies for its delay

    Handle<BreakingRock> createdBreakingRock;
    bool isCracked = false;

    AUTHORED(BreakingRockController, BaseGroundController, normalStone, breakingRock, rockTriggerCollider,
             disableOnDestroyCollider, hideAnimationInfo);
};

}  // namespace game
