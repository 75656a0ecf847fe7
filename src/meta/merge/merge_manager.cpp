/*
 * Puts units on the board, prices them, pays for absences, opens further slots and saves the
 * result. Most questions start from the main unit's rank: the road turns it into a state or a
 * template, and the tables turn that into a price or a spawn distance. CreateUnit is the way in
 * for bought, merged and chest units alike. The list of open slots is shared by spawning,
 * unlocking and saving, and its order matters because saved units refer to it by index.
 */
#include "meta/merge/merge_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/extensions/lists.h"
#include "core/flow/game_manager.h"
#include "core/progress/progress_manager.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/popups/offline_window.h"
#include "meta/merge/units/unit_info.h"
#include "meta/merge/windows/merge_window.h"

namespace game {

REGISTER(MergeManager);

namespace {

constexpr Vector3 CHEST_LANDING_OFFSET{0.001f, -0.5f, -0.432f};
constexpr int SECONDS_IN_MINUTE = 60;

int MinutesToSeconds(int minutes) {
    // Multiplied as double, so that a large number of minutes cannot overflow int before the
    // conversion.
    return TruncateToInt(static_cast<double>(minutes) * SECONDS_IN_MINUTE);
}

}  // namespace

UnitInfo* MergeManager::MainUnit() const {
    return mainUnit;
}

bool MergeManager::IsLastUnit(const UnitInfo& unit) const {
    return road.IsLastCreatureState(unit.GetEvolutionState()) && unit.IsLastInState();
}

bool MergeManager::CreateUnit(DateTime spawnTime, int stateIndex, int chunk, SceneObject* slot, bool canPlaySpawnEffect,
                              bool shouldInstantiate, bool shouldSpawnEgg, float completeTimePercent) {
    const UnitBoard::Slots emptyTransforms = EmptyTransforms();
    // A negative state alone selects the unit on sale, and `chunk` is then ignored.
    const UnitRank rank = stateIndex < 0 ? GetCreatureChunk() : UnitRank{stateIndex, chunk};
    const UnitInfo* unitTemplate = road.TemplateOf(rank);
    // Checked before anything is touched. A free slot must exist even when the caller names one,
    // so a merge has to clear its two units away first.
    if (emptyTransforms.empty() || !unitTemplate) return false;

    UnitInfo& unit = board.Add(*unitTemplate, slot ? *slot : *Extensions::RandomValue(emptyTransforms), IsTutorial());
    unit.SetChunksInState(road.ChunkCount(rank.stateIndex));
    unit.Initialize(rank.stateIndex, shouldSpawnEgg, spawnTime, completeTimePercent);
    // The idle reward follows from the price of the unit's own rank, not from the main unit's.
    unit.SetIdleReward(GetUnitPrice(rank.stateIndex, rank.chunkIndex).IdleReward());
    UpdateMainUnit(unit, shouldInstantiate);
    unit.Animate();
    // Comes after Initialize, because the effect depends on whether the unit is in an egg.
    if (canPlaySpawnEffect) PlaySpawnEffect(unit);
    return true;
}

bool MergeManager::TrySpawnChest(RewardType chest, float startValue) {
    if (road.ChestStateIndex() < 0) return false;
    // The chest's enum value serves as the chunk index within the chest state. The spawn effect is
    // held back until the chest lands.
    if (!CreateUnit(Clock::Now(), road.ChestStateIndex(), static_cast<int>(chest), nullptr, false, true, false)) {
        return false;
    }
    // Relies on the board listing the unit that was just added last.
    UnitInfo& unit = *UnitsInfo().back().unitInfo;
    // Hidden while the flying chest stands in for it. The unit already holds its slot, so nothing
    // else can spawn there in the meantime.
    unit.Owner().SetActive(false);
    const Vector3 landing = unit.Owner().Position() + CHEST_LANDING_OFFSET;
    chestArrivals.StartChestFlyAnimation(unit, chest, landing, startValue, WhileAlive([this, &unit] {
                                             unit.Owner().SetActive(true);
                                             PlaySpawnEffect(unit);
                                             if (isNeedScaleChestOnShow) unit.Animate();
                                         }));
    return true;
}

UnitPrice MergeManager::GetUnitPrice(int stateIndex, int chunk) const {
    // One negative index is enough to fall back to the main unit, unlike in CreateUnit, where a
    // negative state means the unit on sale.
    const UnitRank rank = stateIndex < 0 || chunk < 0 ? MainRank() : UnitRank{stateIndex, chunk};
    return tables.PriceOf(road.StateAt(rank.stateIndex), rank.chunkIndex);
}

float MergeManager::GetCurrentPrice(const UnitMergeInfo* entry) const {
    const UnitRank rank = entry ? entry->unitInfo->Rank() : GetCreatureChunk();
    return GetUnitPrice(rank.stateIndex, rank.chunkIndex).price;
}

const EggChunkInfo* MergeManager::GetEggInfo(int stateIndex, int chunk) const {
    return tables.EggOf(road.StateAt(stateIndex), chunk);
}

void MergeManager::CheckOffline() const {
    // Taking the seconds uses the absence up, whatever the reward comes to, so the units must be
    // on the board before this is called.
    const float seconds = BoardIncome::TakeOfflineSeconds();
    float reward = 0.f;
    for (const UnitMergeInfo& entry : UnitsInfo()) {
        reward += seconds * (entry.unitInfo->IdleReward() * AbTestController::OfflineCoefficient());
    }
    if (reward <= 0.f) return;
    WindowManager::Instance().ShowWindow(WindowType::OfflineWindow, std::make_shared<OfflineWindowInfo>(reward));
}

// Compares the waiting time of all units together with two limits. With 10 minutes to show and 5
// to hide, 700 seconds show the button, 200 hide it, and 400 give None. The gap between the limits
// keeps the button from flickering around a single value.
ButtonState MergeManager::CheckSkipTime() const {
    int64_t seconds = 0;
    for (const UnitMergeInfo& entry : UnitsInfo()) seconds += entry.unitInfo->LeftTime();
    if (seconds > MinutesToSeconds(AbTestController::SkipTimeShowValue())) return ButtonState::Show;
    if (seconds < MinutesToSeconds(AbTestController::SkipTimeHideValue())) return ButtonState::Hide;
    return ButtonState::None;
}

void MergeManager::SkipTime() {
    const int seconds = MinutesToSeconds(AbTestController::SkipTimeValue());
    for (const UnitMergeInfo& entry : UnitsInfo()) entry.unitInfo->SkipTime(seconds);
    SaveUnits();
}

void MergeManager::UnlockStone() {
    if (!HasLockedStones()) return;
    // The number of unlocked stones is also the index of the next one: with two unlocked, the slot
    // at index 2 opens and the count becomes 3. HasLockedStones has made sure that the index
    // exists. No coins are taken here.
    const int stone = ProgressManager::UnlockedStonesCount();
    ProgressManager::SetUnlockedStonesCount(stone + 1);
    // Appended at the end, so that the slot indices of units saved earlier keep their meaning.
    cachedTransforms.push_back(lockedTransformsToSpawn[stone]);
    stoneEffectGenerateInfo.CreateAndPlayEffect(cachedTransforms.back()->Position());
    if (mergeStoneLocker) mergeStoneLocker->UnlockStone();
}

std::optional<LockedStonesInfo> MergeManager::CheckUnlockStoneInfo() const {
    // Each missing piece means no offer: a stone left, a locker in the scene that wants to lock, a
    // price in the tables and the locker's own info.
    if (!HasLockedStones() || !mergeStoneLocker || !mergeStoneLocker->ShouldLock()) return std::nullopt;
    const std::optional<float> price = tables.StonePrice(ProgressManager::UnlockedStonesCount());
    std::optional<LockedStonesInfo> info = mergeStoneLocker->GetInfo();
    if (!price || !info) return std::nullopt;
    info->unlockPrice = *price;
    return info;
}

void MergeManager::SaveUnits() const {
    // OnDestroy saves too, and without the first check a scene torn down early would replace the
    // stored units with those of an unfinished board.
    if (!isBuilt || !shouldSavePrefs) return;
    std::vector<SavedUnitInfo> savedUnits;
    for (const auto& [slot, unit] : UnitsInfo()) {
        // A slot that is not in the list would be saved with the list's size as its index.
        const int slotIndex = static_cast<int>(std::ranges::find(cachedTransforms, slot) - cachedTransforms.begin());
        savedUnits.push_back(
            {unit->GetEvolutionState(), unit->ChunkIndex(), slotIndex, SavedDateTime::From(unit->SpawnTime())});
    }
    ProgressManager::SetSavedUnitsList(savedUnits);
}

void MergeManager::ShowWindow() const {
    const UnitRank main = MainRank();
    auto info = std::make_shared<MergeWindowInfo>();
    info->topButtonPosition = topButtonTransform->Position();
    info->bottomButtonsPositions = bottomButtonTransform->Position();
    info->progressBarPosition = progressBarTransform->Position();
    info->currentUnit = road.StateAt(main.stateIndex);
    info->nextUnit = road.CreatureStateAfter(main.stateIndex);
    info->currentIndex = main.chunkIndex;
    info->chunksInState = mainUnit ? mainUnit->ChunksInState() : 0;
    info->shouldShowUnlockStoneButton = HasLockedStones();
    WindowManager::Instance().ShowWindow(WindowType::MergeWindow, std::move(info));
}

std::optional<float> MergeManager::NoticeCeiling() const {
    const auto* window =
        dynamic_cast<const MergeWindow*>(WindowManager::Instance().GetActiveWindow(WindowType::MergeWindow));
    if (!window) return std::nullopt;
    return window->ProgressBarBottom();
}

void MergeManager::SetSceneEnabled(bool isEnabled) const {
    root->SetActive(isEnabled);
    board.UnitsTransform().SetActive(isEnabled);
}

void MergeManager::Validate(Faults& faults) const {
    board.Validate(faults);
    faults.Require(root && generator && mainUnitTransform && removeUnitTransform,
                   "needs a root, a generator, a stand and a trash spot");
    faults.Require(topButtonTransform && bottomButtonTransform && progressBarTransform, "needs the window's anchors");
    faults.Require(newUnitPopupTransform && newMuseumUnitPopupTransform, "needs the popups' placements");
    faults.Require(tutorialTransformsToSpawn.size() >= 2, "needs at least two tutorial slots");
    faults.Require(transformsToSpawn.size() >= tutorialTransformsToSpawn.size(),
                   "needs at least as many slots as tutorial slots");
}

void MergeManager::OnPause(bool isPaused) {
    if (isPaused) GameManager::SetOfflineTime();
}

void MergeManager::OnQuit() {
    GameManager::SetOfflineTime();
}

UnitRank MergeManager::MainRank() const {
    // The default rank stands for a missing main unit. Place compares with it before it allows a
    // sale.
    return mainUnit ? mainUnit->Rank() : UnitRank();
}

UnitRank MergeManager::GetCreatureChunk() const {
    const UnitRank main = MainRank();
    // The unit on sale trails the main unit by a distance from the tables. At a distance of 3, a
    // main unit at chunk 5 puts chunk 2 of the same state on sale.
    return road.StepBack(main, tables.SpawnDifference(main.stateIndex, main.chunkIndex));
}

UnitBoard::Slots MergeManager::EmptyTransforms() const {
    // A copy, since the occupied slots are erased from it and the list of open slots must stay
    // whole.
    UnitBoard::Slots slots = cachedTransforms;
    std::erase_if(slots, [this](const SceneObject* slot) { return board.UnitOn(*slot) != nullptr; });
    return slots;
}

void MergeManager::PlaySpawnEffect(const UnitInfo& unit) const {
    PlayEffectOnce(unit.IsInEgg() ? eggSpawnEffect : buyEffect, unit.Owner().Position());
}

bool MergeManager::HasLockedStones() const {
    return AbTestController::AreLockedStonesEnabled() &&
           ProgressManager::UnlockedStonesCount() < std::ssize(lockedTransformsToSpawn);
}

}  // namespace game
