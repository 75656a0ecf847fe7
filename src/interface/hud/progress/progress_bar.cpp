/*
 * Builds a row of dots for the levels of the current evolution state, with that state's icon on
 * the left and the next one's on the right. OnStart works out the stage and the bonus dot once and
 * hands the same pair to UpdateVisual and, on the win window, to CompleteLevel. Dots must exist
 * before they are marked, and the row is scaled last, when its width is known.
 */
#include "interface/hud/progress/progress_bar.h"

#include "core/config/ab_test_controller.h"
#include "engine/ui/ui.h"
#include "interface/hud/progress/progress_bar_stage.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(ProgressBar);

void ProgressBar::OnStart() {
    const ProgressStage stage = GetCurrentStage();
    const BonusDot bonusDot = FindBonusDot();
    UpdateVisual(stage, bonusDot);
    if (isOnWinWindow) CompleteLevel(stage, bonusDot);
}

ProgressStage ProgressBar::GetCurrentStage() {
    int completed = 0;
    const auto& chunks = CustomGenerator::GetCurrentEvolutionChunks(completed);
    const bool isRare = AbTestController::IsRareStatesAvailable() && RareStateManager::Instance().IsRareChunksActive();
    // With 5 chunks of which 2 are completed, the amounts are 6 and 3, so the third dot is the
    // current one. A rare run has no next state.
    return {.currentStage = chunks.empty() ? EvolutionState::None : chunks.front()->EvolutionStage(),
            .nextStage = isRare ? EvolutionState::None : CustomGenerator::GetNextStateOnBranchedLogic(),
            .amountOfLevels = static_cast<int>(chunks.size()) + 1,
            .amountOfCompleted = completed + 1};
}

ProgressBar::BonusDot ProgressBar::FindBonusDot() {
    if (!AbTestController::IsBonusLevelAvailable()) return {};
    CustomGenerator& road = *CustomGenerator::Instance();
    const int bonusIndex = road.GetBonusLevelIndexForState(road.CurrentEvolutionState());
    // A negative index or one behind the current chunk gives number 0, which matches no dot, as
    // they count from 1.
    if (bonusIndex < 0 || bonusIndex < road.CurrentChunkIndex()) return {};

    const auto& chunks = road.GetChunksByEvolutionState(road.CurrentEvolutionState());
    // The size check comes first and keeps the lookup within the list. An index past the end, or
    // at an ordinary level, makes the dot an extra one.
    const bool isOwnLevel = bonusIndex < std::ssize(chunks) && chunks[bonusIndex]->GetChunkType() == ChunkType::Bonus;
    return {.number = bonusIndex + 1, .isExtra = !isOwnLevel};
}

int ProgressBar::MarkedCount(const ProgressStage& stage, BonusDot bonusDot) {
    // An extra dot takes a place in the row but is not in the completed amount, so passing it adds
    // one. For an extra dot 3, an amount of 3 marks 4 dots, while 2 marks 2.
    const bool hasPassedExtraDot = bonusDot.isExtra && stage.amountOfCompleted >= bonusDot.number;
    return stage.amountOfCompleted + (hasPassedExtraDot ? 1 : 0);
}

void ProgressBar::UpdateVisual(const ProgressStage& stage, BonusDot bonusDot) {
    const int dotCount = stage.amountOfLevels - 1 + (bonusDot.isExtra ? 1 : 0);
    for (int number = 1; number <= dotCount; ++number) {
        ProgressBarStage& dot = Instantiate(*progressBarStageTemplate, &uiRect->Owner());
        if (number == bonusDot.number) dot.SetBonus();
        progressBarStages.emplace_back(dot);
    }
    MarkDots(MarkedCount(stage, bonusDot), true);
    // When all 5 of 5 levels are completed the amount is 6, and the clamp keeps the last dot as
    // the current one.
    if (dotCount > 0) progressBarStages[Clamp(stage.amountOfCompleted, 1, dotCount) - 1]->SetCurrent2();

    const EvolutionStateManager& states = EvolutionStateManager::Instance();
    leftImage->SetSprite(states.GetEvolutionStateProgressBarIconImage(stage.currentStage));
    rightImage->SetSprite(states.GetEvolutionStateProgressBarIconImage(stage.nextStage));
    // Both amounts are one too high, so this holds once the completed levels reach the chunk
    // count.
    if (stage.amountOfCompleted >= stage.amountOfLevels) incompleteRightCircleAnimation->Show();
    // The new dots must be laid out before the width is measured below.
    uiRect->RebuildLayout();
    ScaleDownForBigAmountOfStages();
}

void ProgressBar::CompleteLevel(const ProgressStage& stage, BonusDot bonusDot) {
    const int doneCount = MarkedCount(stage, bonusDot);
    for (const auto& dot : progressBarStages) {
        if (dot->IsBonusStage()) dot->ShowCoinsReward(false);
    }
    MarkDots(doneCount, false);
    if (doneCount >= std::ssize(progressBarStages)) incompleteRightCircleAnimation->Show();
}

void ProgressBar::MarkDots(int count, bool isImmediately) {
    for (const auto& dot : progressBarStages) {
        // The count may pass below zero, which leaves the remaining dots alone. A count larger
        // than the row marks them all.
        if (count-- > 0) dot->SetCompeted(isImmediately);
    }
}

void ProgressBar::ScaleDownForBigAmountOfStages() {
    if (uiRect->Width() <= MAX_BAR_WIDTH) return;
    const float scale = MAX_BAR_WIDTH / uiRect->Width();
    uiRect->Owner().SetLocalScale(Vector3(scale));
    // The circles sit inside the scaled row, so they are scaled back and moved out to keep their
    // size and offset. A width of 1300 gives a scale of 0.5, so each circle gets a scale of 2 and
    // twice its x.
    for (UiRect* circle : {leftCircle.Get(), rightCircle.Get()}) {
        circle->Owner().SetLocalScale(Vector3(1.f / scale));
        circle->SetAnchoredX(circle->AnchoredX() / scale);
    }
}

void ProgressBar::Hide(bool isImmediately) {
    BaseAnimationExtensions::Hide(showHideAnimations, isImmediately);
    for (const auto& dot : progressBarStages) dot->HideCoinsReward(isImmediately);
}

Vector3 ProgressBar::RightIconPosition() const {
    return rightCircle->Owner().Position();
}

}  // namespace game
