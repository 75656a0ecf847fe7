/*
 * Swaps a whole stone for its pieces at the first touch of the trigger collider, then frees each
 * piece that the player touches and shrinks it away. Both stages hang on the player creature's
 * collision event, and isCracked decides which one a touch belongs to. Initialize() undoes it all,
 * but only when isDirty says that something may have changed.
 */
#include "world/controllers/breaking/breaking_rock_controller.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "core/level/level_manager.h"
#include "core/pools/pool_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/part_lists.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/player/player.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/controllers/breaking/breaking_rock.h"

namespace game {

REGISTER(BreakingRockController);

void BreakingRockController::OnCreate() {
    BaseGroundController::OnCreate();
    LevelManager::OnLevelEnded.Add(this, [this] { isDirty = true; });
}

void BreakingRockController::Initialize(Player& player) {
    BaseGroundController::Initialize(player);
    // Reads the flag and clears it in one step. It starts out true, so the first call also sets up
    // the whole stone.
    if (std::exchange(isDirty, false)) {
        // Has to come before the reset: a hide tween still waiting would otherwise disable the
        // collider of a piece just restored.
        Tweens::Kill(this);
        if (createdBreakingRock) createdBreakingRock->ResetRocks();
        SetCracked(false);
    }
    // A player who can't break stones is never subscribed, so for it the rock stays whole.
    if (!player.CanBreakStones()) return;

    if (const Handle<EffectHandler> effect = breakingRock->BreakEffectTemplate()) {
        PoolManager::Instance().CreateSimplePool(effect, EFFECT_POOL_COUNT, true);
    }
    player.GetCreature().OnCollision.Add(this, &BreakingRockController::Creature_OnCollision);
}

void BreakingRockController::SetCracked(bool cracked) {
    isCracked = cracked;
    normalStone->SetActive(!cracked);
    rockTriggerCollider->SetEnabled(!cracked);
    SetAllEnabled(disableOnDestroyCollider, !cracked);
    // There are no pieces before the first crack, so this may be empty.
    if (createdBreakingRock) createdBreakingRock->Owner().SetActive(cracked);
}

void BreakingRockController::Creature_OnCollision(Collider& other) {
    if (!isCracked) {
        if (rockTriggerCollider == &other) Crack();
        return;
    }
    const std::vector<Handle<Collider>>& colliders = createdBreakingRock->BreakingColliders();
    const auto piece = std::find(colliders.begin(), colliders.end(), &other);
    if (piece == colliders.end() || createdBreakingRock->IsTriggeredCollider(other)) return;
    // The collider's index finds its body: the collider at 3 belongs to the body at 3.
    KnockLoose(*createdBreakingRock->BreakingBodies()[piece - colliders.begin()], other);
}

void BreakingRockController::Crack() {
    isDirty = true;
    // Most rocks are never cracked, so the pieces are made only now.
    if (!createdBreakingRock) createdBreakingRock = Instantiate(*breakingRock, &Owner());
    SetCracked(true);
    createdBreakingRock->Owner().SetLocalPosition(normalStone->LocalPosition());
    createdBreakingRock->Owner().SetLocalScale(normalStone->LocalScale());
    // Kinematic bodies hold the pieces in place, and trigger colliders let the player pass while
    // still reporting the touch that knocks each one loose.
    for (const Handle<Body>& body : createdBreakingRock->BreakingBodies()) body->SetKinematic(true);
    for (const Handle<Collider>& collider : createdBreakingRock->BreakingColliders()) collider->SetTrigger(true);
}

void BreakingRockController::KnockLoose(Body& body, Collider& collider) {
    // Marked first, so that further touches of the same piece are ignored and it breaks only once.
    createdBreakingRock->TriggerCollider(collider);
    body.SetKinematic(false);
    collider.SetTrigger(false);
    createdBreakingRock->PlayEffect(body.Position());
    OnRockBreaking.Raise();
    AudioManager::Play(ConstantSoundType::RockBreaking);

    hideAnimationInfo.Setup(Tweens::Scale(body.Owner(), BROKEN_PART_SCALE, hideAnimationInfo.duration), this)
        .OnStart([&body, &collider] {
            // When the shrinking starts, the piece stops where it is and no longer collides. The
            // references stay valid because the pieces are kept for reuse, not destroyed.
            body.SetKinematic(true);
            collider.SetEnabled(false);
        });
}

void BreakingRockController::Validate(Faults& faults) const {
    // The other methods use these three without a check.
    faults.Require(normalStone && breakingRock && rockTriggerCollider,
                   "normalStone, breakingRock and rockTriggerCollider are needed");
}

}  // namespace game
