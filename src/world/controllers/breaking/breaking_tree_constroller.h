#pragma once

#include "core/game.h"
#include "core/math/min_max_vector3.h"
#include "engine/animation/animation_id.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace game {

class BreakingTree;
class PhysicsObject;
class Player;
class SpawnFoodOnDeathEnemyCreatureComponent;

// A tree that a strong enough player knocks apart by touching it. It stands again when its tile is next laid.
class BreakingTreeConstroller : public BaseGroundController {
public:
    static constexpr AnimationId ATTACK_TREE_ANIMATION_TRIGGER_KEY{"AttackTree"};
    static inline Event<> OnTreeBreaking;

    void Initialize(Player& player) override;
    void ForceBreakTree() { Break(); }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnDestroy() override { CallOffAttack(); }

    void StandUp();
    void Arm(Player& player);
    void Creature_OnCollision(Collider& other);
    void CallOffAttack();
    void Break();
    void Throw(Body& part, Vector3 direction);

    Handle<SceneObject> treeTransform;
    Handle<SceneObject> ragdollPalm;  // the standing tree
    Handle<BreakingTree> breakingTreeTemplate;
    Handle<Collider> collisionTriggerCollider;
    std::vector<Handle<Body>> treeBones;
    Handle<PhysicsObject> physicsObject;
    bool isBreakByOtherControllers = false;
    bool isBreakingWithPlayerAnimation = false;
    float delayToBreaking = 0.f;
    bool isSpawnFoodOnDeath = false;
    Handle<SpawnFoodOnDeathEnemyCreatureComponent> foodSpawnController;
    float addedXDirectionForceForBreaking = 0.f;  // spread along the world's x axis
    float addedForceMagnitude = 0.f;              // the parts' speed
    MinMaxVector3 minMaxAddedTorqueForce;
    AnimationInfo hideAnimationInfo;

    Handle<BreakingTree> breakingTree;
    bool isTreeBreaking = false;  // broken, or too much for this player
    Object delayTreeBreakingAnimationId;

    AUTHORED(BreakingTreeConstroller, BaseGroundController, treeTransform, ragdollPalm, breakingTreeTemplate,
             collisionTriggerCollider, treeBones, physicsObject, isBreakByOtherControllers,
             isBreakingWithPlayerAnimation, delayToBreaking, isSpawnFoodOnDeath, foodSpawnController,
             addedXDirectionForceForBreaking, addedForceMagnitude, minMaxAddedTorqueForce, hideAnimationInfo);
};

}  // namespace game
