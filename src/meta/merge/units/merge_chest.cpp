/*
 * Runs a chest on the board from its timed wait to its opening. Initialize turns saved progress
 * into a start time, and Refresh then either shows the time left or hands over to ShowButton,
 * which ends the updates. OpenChest takes the chest off the board, shows the reward window and
 * lets the model shrink away.
 */
#include "meta/merge/units/merge_chest.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/popups/merge_chest_window.h"
#include "meta/merge/units/unit_scale_settings.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(MergeChest);

void MergeChest::Initialize(int stateIndex, bool shouldSpawnEgg, DateTime startTime, float completePercent) {
    UnitInfo::Initialize(stateIndex, shouldSpawnEgg, startTime, completePercent);
    if (const MergeChestInfo* chestInfo = MergeManager::Instance().GetChestInfo(ChunkIndex())) {
        totalSeconds = chestInfo->chestOpenTime;
        rewardCoefficient = chestInfo->rewardCoefficient;
    }
    // Progress is a share of the wait, turned into an earlier start. With 3600 seconds and 0.25
    // done, the start moves back 900 seconds and 2700 remain.
    spawnTime = startTime.AddSeconds(-completePercent * static_cast<float>(totalSeconds));
    // Hidden before Refresh, which shows it again if the wait is already over.
    image->Owner().SetActive(false);
    Refresh();
}

void MergeChest::SkipTime(int secondsToSkip) {
    spawnTime = spawnTime.AddSeconds(-static_cast<double>(secondsToSkip));
    Refresh();
}

bool MergeChest::CanMerge(const UnitInfo& mergeUnit, const UnitInfo*) {
    // Only a chest that cannot merge at all raises the alert; a different rank is refused
    // silently.
    if (!canMerge) ShowAlert(MERGE_CHEST_ALERT_KEY);
    return canMerge && Rank() == mergeUnit.Rank();
}

float MergeChest::Reward() const {
    return MergeManager::Instance().GetUnitPrice().LevelReward() * rewardCoefficient;
}

void MergeChest::OpenChest() {
    QuorKitController::TrackEvent(CHEST_OPEN, ChunkIndex());
    MergeManager::Instance().RemoveUnit(false);
    // Saved before the delayed Vanish, so the saved board does not depend on the animation
    // finishing.
    MergeManager::Instance().SaveUnits();

    image->Owner().SetActive(false);
    Tweens::After(this, unitDestroyDelay, [this] { Vanish(); });
    PlayEffectOnce(chestOpenEffect, Owner().Position());
    if (animator) animator->SetTrigger(OPEN);
    WindowManager::Instance().ShowWindow(WindowType::MergeChestWindow,
                                         std::make_shared<MergeChestWindowInfo>(Reward()));
}

void MergeChest::ShowButton() {
    canOpen = true;
    shouldUpdate = false;
    display.Hide();
    image->Owner().SetActive(true);
}

void MergeChest::OnUpdate() {
    if (shouldUpdate) Refresh();
}

void MergeChest::Refresh() {
    // Keeps the time left within totalSeconds. If the clock goes back an hour just after a
    // 600-second wait began, 600 seconds remain, not 4200.
    spawnTime = Countdown::NoLaterThanNow(spawnTime);
    // A chest with no opening time can be opened at once.
    shouldUpdate = totalSeconds > 0 && !Wait().IsOver();
    if (shouldUpdate) {
        display.Show(Wait());
    } else {
        ShowButton();
    }
}

void MergeChest::Vanish() {
    const UnitScaleData& timing = UnitScaleSettings::Instance()->SpawnScaleData();
    // The object is destroyed only after the model has shrunk to nothing.
    Tweens::Scale(Model(), 0.f, timing.duration).Ease(timing.curve).Id(this).OnComplete([this] { DestroyOwner(this); });
}

}  // namespace game
