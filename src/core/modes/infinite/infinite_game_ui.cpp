/*
 * Draws the infinite mode's state as a row of reward elements and passes the finish button's press
 * back to the system. Initialize subscribes to the system's events and fills the row; from then on
 * progress slides the whole row, and each payment drops the front element and adds one at the
 * back. The row therefore keeps its length, and its front is the reward being worked towards.
 */
#include "core/modes/infinite/infinite_game_ui.h"

#include "core/evolution/evolution_states_common_data.h"
#include "core/extensions/vectors.h"
#include "core/modes/infinite/infinite_game_component_system.h"
#include "core/modes/infinite/infinite_game_finish_button_tutorial.h"
#include "core/modes/infinite/infinite_progress_bar_element.h"
#include "core/progress/progress_manager.h"
#include "creatures/effects/effect_handler.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"

namespace game {

REGISTER(InfiniteGameUi);

void InfiniteGameUi::Validate(Faults& faults) const {
    // With at least one extra element, the row is not empty after the paid one is removed. A
    // negative x is needed because it is both the direction of the slide and, negated, the
    // spacing.
    faults.Require(preGeneratedRewardsCount >= 1, "preGeneratedRewardsCount must be at least 1");
    faults.Require(leftTransform && leftTransform->LocalPosition().x < 0.f, "leftTransform must lie to the left");
}

void InfiniteGameUi::Initialize(InfiniteGameComponentSystem& system) {
    currentInfiniteGameComponentSystem = system;
    system.OnProgressChanged.Add(this, &InfiniteGameUi::System_OnProgressChanged);
    system.OnRewardGot.Add(this, &InfiniteGameUi::System_OnRewardGot);
    system.OnNeedShowFinishTutorial.Add(this, &InfiniteGameUi::System_OnNeedShowFinishTutorial);
    infiniteGameFinishButtonTutorial->Owner().SetActive(false);
    finishButton->OnClick().Add(this, &InfiniteGameUi::FinishButton_OnClick);
    DressForStage();

    // With no reward to wait for, the way out is open from the start.
    if (!system.HasRewards()) return ShowFinishButton();
    // The loop includes its upper bound: the current reward plus preGeneratedRewardsCount coming
    // ones.
    for (int i = 0; i <= preGeneratedRewardsCount; ++i) CreateElement(system.CurrentRewardInfoIndex() + i);
}

void InfiniteGameUi::DressForStage() {
    const EvolutionStateData* stage = EvolutionStatesCommonData::GetData(ProgressManager::EvolutionStateInBranch());
    if (!stage) return;
    if (stage->overrideInfiniteProgressBarBackground)
        progressBarBackground->SetSprite(stage->progressBarBackgroundSprite);
    if (stage->foodIconSprite) foodIconImage->SetSprite(stage->foodIconSprite);
}

void InfiniteGameUi::CreateElement(int rewardIndex) {
    const InfiniteGameComponentSystem& system = *currentInfiniteGameComponentSystem;
    const auto [type, amount] = system.GetRewardByRewardIndex(rewardIndex);
    InfiniteProgressBarElement& element =
        Instantiate(*infiniteProgressBarElementTemplate, progressBarElementParent.Get());
    element.SetReward(system.GetNeededEatenCreaturesByRewardIndex(rewardIndex), amount, type);
    element.Show();
    element.SetRewardIndex(rewardIndex);

    // The place follows from the number of elements already in the row. With leftTransform at -200
    // the first stands at 0, the second at 200.
    const float x = -leftTransform->LocalPosition().x * static_cast<float>(infiniteProgressBarElements.size());
    element.Owner().SetLocalPosition(Extensions::SetValues(element.Owner().LocalPosition(), x));
    infiniteProgressBarElements.emplace_back(element);
}

void InfiniteGameUi::System_OnProgressChanged(int count) {
    fishCountText->SetText(std::to_string(count));
    const float left = leftTransform->LocalPosition().x;
    // With leftTransform at -200 and half the progress made, the front element goes to -100 and
    // the next to 100. The clamp is needed because a jump in score can carry the progress past 1
    // before the reward is paid.
    float x = left * Clamp01(currentInfiniteGameComponentSystem->CurrentRewardProgress());
    for (const Handle<InfiniteProgressBarElement>& element : infiniteProgressBarElements) {
        element->SetXLocalPosition(x);
        x -= left;
    }
}

void InfiniteGameUi::System_OnRewardGot() {
    // The next index is taken from the back of the row before anything is removed. Once out of the
    // row, the paid element is no longer moved by progress, and it is destroyed when its hide
    // animation reports back.
    const int nextIndex = infiniteProgressBarElements.back()->RewardIndex() + 1;
    const Handle<InfiniteProgressBarElement> paid = infiniteProgressBarElements.front();
    infiniteProgressBarElements.pop_front();
    paid->Hide([paid] { DestroyOwner(paid); });
    if (collectRewardEffectHandler) collectRewardEffectHandler->PlayEffect(false);
    ShowFinishButton();
    CreateElement(nextIndex);
}

void InfiniteGameUi::ShowFinishButton() {
    // Called again for each reward, so a button already on show is left alone.
    if (!finishButton->IsShow()) finishButton->Show();
}

// The tutorial's dimmer takes every touch until the finish button is pressed, so the button comes with the
// tutorial, even where the first reward is still to come.
void InfiniteGameUi::System_OnNeedShowFinishTutorial() {
    ShowFinishButton();
    infiniteGameFinishButtonTutorial->StartTutorial();
    finishButton->OnClick().Add(infiniteGameFinishButtonTutorial.Get(),
                                &InfiniteGameFinishButtonTutorial::HideTutorial);
}

void InfiniteGameUi::FinishButton_OnClick() {
    currentInfiniteGameComponentSystem->FinishButtonClicked();
    finishButton->Lock();
}

}  // namespace game
