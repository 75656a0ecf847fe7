/*
 * Lets the player hack a tree apart blow by blow. Touching triggerCollider starts Attack, which
 * locks and turns the player and triggers the clip. The clip's action event throws out wood,
 * removes parts and unlocks the player; its next-step event begins another blow. This goes on
 * until too few parts are left for a further one.
 */
#include "world/controllers/wood/chopping_tree_controller.h"

#include <utility>

#include "creatures/animation/animation_event_sender.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/enemy/food_drop.h"
#include "creatures/player/player.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/controllers/player_takeover.h"

namespace game {

REGISTER(ChoppingTreeController);

void ChoppingTreeController::Initialize(Player& player) {
    // Comes before the base call, while currentPlayer is still the player whose events and
    // movement the blow has taken.
    StopAttacking();
    BaseGroundController::Initialize(player);
    player.GetCreature().OnCollision.Add(this, &Self::PlayerCreature_OnCollision);
    player.GetCreature().OnCollisionExit.Add(this, &Self::PlayerCreature_OnCollisionExit);
}

void ChoppingTreeController::PlayerCreature_OnCollision(Collider& other) {
    if (triggerCollider != &other) return;
    // The tree's own creature has its trigger collisions off while the player touches the tree;
    // the exit handler turns them on again.
    if (creature) creature->SetIsTriggerCollisionEnabled(false);
    Attack();
}

void ChoppingTreeController::PlayerCreature_OnCollisionExit(Collider& other) {
    if (triggerCollider == &other && creature) creature->SetIsTriggerCollisionEnabled(true);
}

void ChoppingTreeController::Attack() {
    AnimationEventSender* sender = currentPlayer->GetAnimationEventSender();
    if (isAttacking || idWoodComplete || !sender || !currentPlayer->GetCreature().IsMoveAndRotateEnabled()) return;
    // isAttacking covers the whole blow and its listener, isLockingPlayer only the time until the
    // wood drops.
    isAttacking = isLockingPlayer = true;
    sender->OnEvent.Add(this, &Self::Sender_OnEvent);
    currentPlayer->ChangeMovementState(false);
    TurnPlayerTowards(*currentPlayer, Owner().Position(), rotatePlayerAnimationInfo, *this);
    currentPlayer->SetTriggerHash(TROW_ANIMATION_TRIGGER);
    Tweens::Sequence(&blowTimeoutId).Interval(LONGEST_BLOW).Call([this] { StopAttacking(); });
}

void ChoppingTreeController::Sender_OnEvent(int index) {
    // The exchange lets a blow land once: a second action event finds the flag cleared. The
    // next-step event counts only after the hit.
    if (index == ACTION_EVENT && std::exchange(isLockingPlayer, false)) {
        SpawnWood();
        DestroyTreeVisual();
        currentPlayer->ChangeMovementState(true);
    } else if (index == NEXT_STEP_EVENT && !isLockingPlayer) {
        // Must come before Attack, which returns at once while isAttacking is set.
        StopAttacking();
        Attack();
    }
}

void ChoppingTreeController::StopAttacking() {
    // Otherwise the timer of a finished blow would cut short the next one.
    Tweens::Kill(&blowTimeoutId);
    if (!std::exchange(isAttacking, false) || !currentPlayer) return;
    currentPlayer->GetAnimationEventSender()->OnEvent.Remove(this);
    // Still locked means that the hit never came, so movement is given back here.
    if (std::exchange(isLockingPlayer, false)) currentPlayer->ChangeMovementState(true);
}

void ChoppingTreeController::SpawnWood() {
    const Vector3 position = Owner().Position();
    const FoodDrop drop{brokenWoodTemplate, Owner(), position, explosionForce, explosionRadius, noCollisionDuration};
    drop.InRing(position + foodSpawnOffset, foodCircleRadius, amountOfWood, Random::Range(0.f, 360.f));
}

void ChoppingTreeController::DestroyTreeVisual() {
    for (int i = 0; i < amountOfPart && !treePartsForBroken.empty(); ++i) {
        const Handle<SceneObject> part = treePartsForBroken.front();
        // Leaves the list at once, though it is still shrinking, so that the next blow takes other
        // parts.
        treePartsForBroken.erase(treePartsForBroken.begin());
        removePartAnimationInfo.Setup(Tweens::Scale(part, 0.f, removePartAnimationInfo.duration), this)
            .OnComplete([part] { part->SetActive(false); });
    }
    // With 6 parts and 3 a blow, 3 remain after the first and chopping goes on; after the second,
    // 0 is below 3 and the tree is done.
    idWoodComplete = std::ssize(treePartsForBroken) < amountOfPart;
    if (idWoodComplete) SetIsAim(false);
}

void ChoppingTreeController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(triggerCollider), "triggerCollider is missing");
    faults.Require(amountOfPart > 0, "amountOfPart must be above 0, or the chopping never ends");
    faults.Require(std::ssize(treePartsForBroken) >= amountOfPart, "treePartsForBroken is shorter than amountOfPart");
    faults.Require(amountOfWood <= 0 || brokenWoodTemplate, "brokenWoodTemplate is missing");
}

}  // namespace game
