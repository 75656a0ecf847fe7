/*
 * Fells a tree when the player touches it or another controller calls ForceBreakTree, and stands
 * it up again on a later Initialize. Initialize arms the trigger; the creature's collision leads
 * to Break, at once or after an attack animation; Break swaps the standing model for loose parts
 * that are thrown and shrunk. isDirty carries the need for repair from a break or a level's end to
 * the next Initialize, and isTreeBreaking turns away a second Break until then.
 */
#include "world/controllers/breaking/breaking_tree_constroller.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "core/extensions/vectors.h"
#include "core/level/level_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "creatures/reactions/spawn_food_on_death_enemy_creature_component.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/controllers/breaking/breaking_tree.h"
#include "world/props/physics_object.h"

namespace game {

REGISTER(BreakingTreeConstroller);

void BreakingTreeConstroller::OnCreate() {
    BaseGroundController::OnCreate();
    LevelManager::OnLevelEnded.Add(this, [this] { isDirty = true; });
}

void BreakingTreeConstroller::Initialize(Player& player) {
    // A pending attack ends before the base class is given the new player, so movement goes back
    // to the player it was taken from.
    CallOffAttack();
    BaseGroundController::Initialize(player);
    if (std::exchange(isDirty, false)) StandUp();
    if (!isBreakByOtherControllers) Arm(player);
}

void BreakingTreeConstroller::StandUp() {
    // The shrinking of thrown parts runs under this key. Left running, it would go on scaling the
    // parts that ResetTree restores.
    Tweens::Kill(this);
    isTreeBreaking = false;
    ragdollPalm->SetActive(true);
    if (!breakingTree) return;
    breakingTree->ResetTree();
    breakingTree->Owner().SetActive(false);
}

void BreakingTreeConstroller::Arm(Player& player) {
    // For a player who cannot break trees the flag starts out true, so Break returns at once even
    // if something else calls it.
    isTreeBreaking = !player.CanBreakTrees();
    collisionTriggerCollider->SetEnabled(!isTreeBreaking);
    if (isTreeBreaking) return;
    player.GetCreature().OnCollision.Add(this, &BreakingTreeConstroller::Creature_OnCollision);
    for (const Handle<Body>& bone : treeBones) bone->SetKinematic(true);
    if (physicsObject) physicsObject->DisablePhysics();
}

void BreakingTreeConstroller::Creature_OnCollision(Collider& other) {
    if (collisionTriggerCollider != &other) return;
    currentPlayer->GetCreature().OnCollision.Remove(this);
    if (!isBreakingWithPlayerAnimation) return Break();

    currentPlayer->ChangeMovementState(false);
    currentPlayer->SetTriggerHash(ATTACK_TREE_ANIMATION_TRIGGER_KEY);
    // The delay has its own key, so CallOffAttack can tell from its existence that the player is
    // still locked.
    Tweens::After(&delayTreeBreakingAnimationId, delayToBreaking, [this] {
        Break();
        currentPlayer->ChangeMovementState(true);
    }).BindTo(currentPlayer);
}

void BreakingTreeConstroller::CallOffAttack() {
    if (currentPlayer && Tweens::Exists(&delayTreeBreakingAnimationId)) currentPlayer->ChangeMovementState(true);
    Tweens::Kill(&delayTreeBreakingAnimationId);
}

void BreakingTreeConstroller::Break() {
    if (std::exchange(isTreeBreaking, true)) return;
    isDirty = true;
    AudioManager::Play(ConstantSoundType::TreeBreak);

    // Most trees are never felled, so the pieces are made only now.
    if (!breakingTree) breakingTree = Instantiate(*breakingTreeTemplate, &Owner());
    breakingTree->Owner().SetActive(true);
    // With the player at (0, 0, 0) and the tree at (0, 2, 4), the parts fly along (0, 0, 1):
    // height is dropped first.
    const Vector3 away =
        Normalized(Extensions::OnGround(treeTransform->Position() - currentPlayer->Owner().Position()));
    for (const Handle<Body>& part : breakingTree->Parts()) Throw(*part, away);

    if (isSpawnFoodOnDeath) foodSpawnController->CreatureDeath();
    ragdollPalm->SetActive(false);
    OnTreeBreaking.Raise();
}

void BreakingTreeConstroller::Throw(Body& part, Vector3 direction) {
    const float spread = Random::Range(-addedXDirectionForceForBreaking, addedXDirectionForceForBreaking);
    // Normalizing after the spread keeps the speed equal for all parts. Direction (0, 0, 1) with a
    // spread of 0.75 becomes (0.6, 0, 0.8), and a magnitude of 10 gives (6, 0, 8).
    part.AddForce(Normalized(direction + RIGHT * spread) * addedForceMagnitude, ForceMode::VelocityChange);
    part.AddTorque(minMaxAddedTorqueForce.RandomValue());
    hideAnimationInfo.Setup(Tweens::Scale(part.Owner(), BROKEN_PART_SCALE, hideAnimationInfo.duration), this)
        .OnComplete([this] { breakingTree->Owner().SetActive(false); });
}

void BreakingTreeConstroller::Validate(Faults& faults) const {
    faults.Require(treeTransform && ragdollPalm && breakingTreeTemplate,
                   "treeTransform, ragdollPalm and breakingTreeTemplate are needed");
    faults.Require(isBreakByOtherControllers || collisionTriggerCollider, "collisionTriggerCollider is missing");
    faults.Require(!isSpawnFoodOnDeath || foodSpawnController, "isSpawnFoodOnDeath needs a foodSpawnController");
}

}  // namespace game
