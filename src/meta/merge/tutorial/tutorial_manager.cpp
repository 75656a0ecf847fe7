/*
 * Runs the saved tutorial steps, and later the reminder to merge, through one shared finger.
 * ShowTutorial picks the hint for the saved step, and DisableFinger saves the next step and calls
 * it again. The merge hint searches for a pair, drags the finger between the two units, and checks
 * the pair again after each drag. The reminder uses the same path once isMainTutorialEnded is set.
 */
#include "meta/merge/tutorial/tutorial_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "creatures/effects/effect_handler.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/units/unit_info.h"

namespace game {

REGISTER(TutorialManager);

std::optional<TutorialManager::UnitPair> TutorialManager::TryGetAnySimilarUnits(const std::vector<UnitMergeInfo>& units,
                                                                                std::optional<int> stateIndex) {
    for (auto first = units.begin(); first != units.end(); ++first) {
        const UnitInfo& unit = *first->unitInfo;
        if (stateIndex && unit.GetEvolutionState() != *stateIndex) continue;
        const auto isLike = [&unit](const UnitMergeInfo& other) { return unit.IsLike(*other.unitInfo); };
        // The search begins after the first unit, so a unit is never paired with itself. In a list
        // A, B, A the result is the first and third.
        const auto second = std::find_if(std::next(first), units.end(), isLike);
        if (second != units.end()) return UnitPair(first->unitInfo, second->unitInfo);
    }
    return std::nullopt;
}

bool TutorialManager::ShowTutorial() {
    finger.Reset();
    isMainTutorialEnded = false;
    // isMainTutorialEnded stays false here, so OnUpdate shows no reminder either.
    if (!AbTestController::IsEvolutionEnabled()) return false;

    const int step = ProgressManager::TutorialSteps();
    switch (step) {
        case BUY_STEP: PlayTapTutorial(*spawnButtonFingerTransform); break;
        case MERGE_STEP: PlayMergeTutorial(); break;
        case PLAY_STEP: PlayTapTutorial(*playButtonFingerTransform); break;
        default: isMainTutorialEnded = true;
    }
    return step == BUY_STEP;
}

void TutorialManager::DisableFinger() {
    // Without a running finger sequence the step does not advance, for instance while the merge
    // step still waits for a pair.
    if (!finger.IsLooping()) return;
    ProgressManager::SetTutorialSteps(ProgressManager::TutorialSteps() + 1);
    // The next hint starts only when the finger has gone. From BUY_STEP, 1 is saved first, so
    // ShowTutorial then reads MERGE_STEP.
    StopTutorial(WhileAlive([this] { ShowTutorial(); }));
}

void TutorialManager::HideInfiniteTutorial() {
    // During the saved steps the player's actions must not take the hint away.
    if (!isMainTutorialEnded) return;
    isInfinityTutorialShown = false;
    currentTimeWithoutTutorial = 0.f;
    StopTutorial();
}

void TutorialManager::StopTutorial(Action callback) {
    // A search still waiting would otherwise bring the finger back.
    Tweens::Kill(&checkTutorialObjectId);
    finger.Stop(std::move(callback));
}

void TutorialManager::OnUpdate() {
    if (!isMainTutorialEnded || isInfinityTutorialShown) return;
    currentTimeWithoutTutorial += Time::Delta();
    if (currentTimeWithoutTutorial <= timeForShowTutorial) return;
    // Set even if no pair exists yet, because PlayMergeTutorial repeats the search by itself.
    isInfinityTutorialShown = true;
    PlayMergeTutorial();
}

void TutorialManager::PlayTapTutorial(const SceneObject& target) {
    finger.Tap(*this, target, [this] {
        if (tapEffect) Instantiate(*tapEffect, finger.Position(), NO_ROTATION, &Owner()).PlayEffect(true);
    });
}

void TutorialManager::PlayMergeTutorial() {
    // At most one search may wait, also when this is called from outside the timer.
    Tweens::Kill(&checkTutorialObjectId);
    if (const std::optional<UnitPair> pair = ChoosePair()) return Demonstrate(*pair);
    Tweens::After(&checkTutorialObjectId, timeForCheckTutorial, [this] { PlayMergeTutorial(); });
}

std::optional<TutorialManager::UnitPair> TutorialManager::ChoosePair() const {
    const std::vector<UnitMergeInfo>& units = MergeManager::Instance().UnitsInfo();
    // States in the priority list are tried in order, and the whole board only after them.
    for (int stateIndex : tutorialPriorityList) {
        if (auto pair = TryGetAnySimilarUnits(units, stateIndex)) return pair;
    }
    return TryGetAnySimilarUnits(units);
}

void TutorialManager::Demonstrate(UnitPair pair) {
    const UnitBoard& board = MergeManager::Instance().Board();
    // The entries are fetched anew for each drag, since either unit may have moved, changed or
    // left the board since the last one.
    const std::optional<UnitMergeInfo> first = board.EntryOf(pair.first);
    const std::optional<UnitMergeInfo> second = board.EntryOf(pair.second);
    if (first && second && pair.first->IsLike(*pair.second)) {
        return finger.Drag(*this, *first->transform, *second->transform, [this, pair] { Demonstrate(pair); });
    }
    finger.EndLoop();
    // A saved step looks for another pair. The reminder stays away until HideInfiniteTutorial
    // restarts the idle time.
    if (!isMainTutorialEnded) PlayMergeTutorial();
}

}  // namespace game
