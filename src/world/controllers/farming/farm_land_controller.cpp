/*
 * Leads a field through its steps. When the player's tool touches a land, the land takes on the
 * current step and both sides play their animations. Once all lands are counted, the tool is
 * removed, the next step is chosen and its tool follows after a delay. A land counts as done when
 * its step pointer equals the field's, so touching it again changes nothing.
 */
#include "world/controllers/farming/farm_land_controller.h"

#include <utility>

#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "creatures/creature/part_lists.h"
#include "creatures/player/player.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/object_aim_popup.h"
#include "world/chunks/creature_chunk.h"
#include "world/controllers/event_collider.h"
#include "world/controllers/farming/animatable_player.h"
#include "world/controllers/farming/farm_land.h"
#include "world/controllers/farming/state_cycle.h"

namespace game {

REGISTER(FarmLandController);

void FarmLandController::OnCreate() {
    BaseGroundController::OnCreate();
    // Remembered because FinishFarm clears the flag, and Initialize has to restore it for another
    // run.
    isAuthoredAim = IsAim();
    CollectIfEmpty(lands, Owner());
    for (const Handle<FarmLand>& land : lands) land->OnStateChanged.Add(this, &Self::Land_OnStateChanged);
    ObjectAimPopup::OnClose.Add(this, &Self::ObjectAimPopup_OnClose);
    LevelManager::OnLevelStarted.Add(this, [this] {
        if (IsToolDue()) HandOutTool();
    });
    Level::OnDestroyingPlayer.Add(this, &Self::RemoveInteractionCollider);
}

void FarmLandController::Initialize(Player& newPlayer) {
    BaseGroundController::Initialize(newPlayer);
    player = newPlayer.Owner().GetComponent<AnimatablePlayer>();
    // Must come before the tool is handed out again: HandOutTool does nothing while an old tool or
    // its countdown exists.
    RemoveInteractionCollider();
    SetIsAim(isAuthoredAim);
    currentState = nullptr;
    processedCount = finishedLandsCount = 0;
    isOnFinalState = false;

    for (const Handle<FarmLand>& land : lands) {
        // A land still in the first step from an earlier run would otherwise equal the new
        // currentState and be skipped.
        land->Reset();
        // Applies only the look. The land's step stays null, so no state change is raised and
        // nothing is counted.
        if (readOnlyStateCycle->HasStartingState())
            readOnlyStateCycle->StartingState().ApplyAnimation(*land, Owner().Position());
    }
    StartNextFarmingState();
    if (IsToolDue()) HandOutTool();
}

void FarmLandController::ObjectAimPopup_OnClose() {
    levelOfAnsweredGoal = LevelManager::Instance().CurrentLevel();
    HandOutTool();
}

// A level that explains its goal first gives the tool once the player has answered; any other once it runs. A field
// that comes into play after the answer gets its tool at once.
bool FarmLandController::IsToolDue() {
    Level* level = LevelManager::Instance().CurrentLevel();
    if (!level || !level->chunk) return false;
    return ObjectAimPopup::IsOfferedIn(*level->chunk) ? levelOfAnsweredGoal == level : level->IsLevelActive();
}

void FarmLandController::HandOutTool() {
    // The level start, the closing of the popup and Initialize can each lead here, so a tool
    // already given or on its way ends the call.
    if (trigger || Tweens::Exists(this)) return;
    Tweens::After(this, startInteractionDelay, [this] { AddInteractionCollider(); });
}

void FarmLandController::AddInteractionCollider() {
    // The events can start the countdown before Initialize has set a player and a step.
    if (!player || !currentState) return;
    trigger = currentState->InstantiateCollider(player->Owner());
    trigger->OnTrigger.Add(this, &Self::Trigger_OnTrigger);
}

void FarmLandController::RemoveInteractionCollider() {
    Tweens::Kill(this);
    if (trigger) trigger->OnTrigger.Remove(this);
    DestroyOwner(std::exchange(trigger, nullptr));
}

void FarmLandController::Trigger_OnTrigger(Collider& other) {
    FarmLand* land = other.Owner().GetComponent<FarmLand>();
    // The tool can also touch lands of another field, and those must not count here.
    if (land && std::find(lands.begin(), lands.end(), land) != lands.end()) TryProcessLand(*land);
}

void FarmLandController::TryProcessLand(FarmLand& land) {
    if (land.CurrentState() == currentState) return;
    land.TransitionTo(*currentState);
    currentState->ApplyAnimation(land, land.Owner().Position());
    currentState->ApplyAnimation(*player, land.Owner().Position());
    FarmLand::PlayEffectInArm();
    currentState->TryIncreaseBag(*player, 1);

    // The signed size keeps the result from wrapping below zero. With 10 lands and
    // landsAmountForArrows at 3, the seventh land leaves 3 and the arrows appear.
    const auto remaining = std::ssize(lands) - ++processedCount;
    if (remaining <= 0) {
        ChangeProcessingState();
    } else if (remaining <= landsAmountForArrows) {
        PointAtRemainingLands();
    }
}

void FarmLandController::PointAtRemainingLands() {
    for (const Handle<FarmLand>& land : lands) land->TogglePointerArrow(land->CurrentState() != currentState);
}

void FarmLandController::Land_OnStateChanged() {
    // Changes in earlier steps earn nothing.
    if (!isOnFinalState) return;
    OnFinalStateReached.Raise(valueOfLand);
    // Counted apart from processedCount, which is set back to zero after each step.
    if (++finishedLandsCount >= std::ssize(lands)) FinishFarm();
}

void FarmLandController::ChangeProcessingState() {
    CleanPreviousFarmingState();
    RemoveInteractionCollider();
    // After the last step the field keeps its state, and no further tool is handed out here.
    if (isOnFinalState) return;
    StartNextFarmingState();
    HandOutTool();
}

void FarmLandController::CleanPreviousFarmingState() {
    processedCount = 0;
    for (const Handle<FarmLand>& land : lands) land->TogglePointerArrow(false);
}

void FarmLandController::StartNextFarmingState() {
    // From null this gives the first step. In a cycle of one step that is also the final one, so
    // its lands score at once.
    currentState = readOnlyStateCycle->GetNextState(currentState);
    isOnFinalState = readOnlyStateCycle->IsFinal(currentState);
}

void FarmLandController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(readOnlyStateCycle), "readOnlyStateCycle is missing");
    faults.Require(Owner().GetComponentInChildren<FarmLand>() || !lands.empty(), "a field needs a land");
}

}  // namespace game
