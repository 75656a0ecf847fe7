#pragma once

#include "core/game.h"
#include "engine/animation/animation_id.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Creature;
class EnemyCreature;
class Player;

// A tree at which the player hacks until nothing is left of it. Each blow throws out wood to pick up.
class ChoppingTreeController : public BaseGroundController {
public:
    static constexpr AnimationId TROW_ANIMATION_TRIGGER{"Bite"};
    // Seconds after which a blow whose clip was cut short is given up.
    static constexpr float LONGEST_BLOW = 2.5f;

    void Initialize(Player& player) override;
    bool IsWoodComplete() const { return idWoodComplete; }

    void Validate(Faults& faults) const override;

private:
    void OnDestroy() override { StopAttacking(); }

    void PlayerCreature_OnCollision(Collider& other);
    void PlayerCreature_OnCollisionExit(Collider& other);
    void Sender_OnEvent(int index);
    void Attack();
    void StopAttacking();
    void SpawnWood();
    void DestroyTreeVisual();

    Handle<Creature> creature;  // its own, if it has one
    Handle<Collider> triggerCollider;
    AnimationInfo rotatePlayerAnimationInfo;
    std::vector<Handle<SceneObject>> treePartsForBroken;  // in the order in which they go
    int amountOfPart = 0;                                 // with each blow
    AnimationInfo removePartAnimationInfo;
    Handle<EnemyCreature> brokenWoodTemplate;
    int amountOfWood = 0;  // with each blow
    float foodCircleRadius = 0.f;
    Vector3 foodSpawnOffset;
    float explosionForce = 0.f;
    float explosionRadius = 0.f;
    float noCollisionDuration = 0.f;

    bool isAttacking = false;
    bool isLockingPlayer = false;
    bool idWoodComplete = false;
    Object blowTimeoutId;

    AUTHORED(ChoppingTreeController, BaseGroundController, creature, triggerCollider, rotatePlayerAnimationInfo,
             treePartsForBroken, amountOfPart, removePartAnimationInfo, brokenWoodTemplate, amountOfWood,
             foodCircleRadius, foodSpawnOffset, explosionForce, explosionRadius, noCollisionDuration);
};

}  // namespace game
