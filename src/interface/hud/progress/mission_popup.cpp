/*
 * Runs a mission card through timed steps. Show slides it in, sets the reward and then goes by the
 * mission's state: an incomplete one folds after a while, a complete one leaves, and any other
 * goes to ShowCompletion, which swaps the groups and calls back at the end. The waits are
 * sequences under this object's id.
 */
#include "interface/hud/progress/mission_popup.h"

#include "engine/ui/ui.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(MissionPopup);

void MissionPopup::OnCreate() {
    openPopupButton->SetEnabled(false);
    openPopupButton->OnClick.Add(this, &MissionPopup::OpenForAWhile);
}

void MissionPopup::Show(const Mission::ViewModel& view, const Mission& selectedMission, Action callback) {
    using State = Mission::ViewModel::State;
    ToggleShow(true);
    ShowReward(selectedMission);
    // With no state the card and reward still appear, but the text stays as it was and no timer
    // starts.
    if (view.state == State::None) return;

    icon->SetSprite(view.sprite);
    if (view.state == State::Incomplete) {
        description->SetText(QuorKitController::GetLocalizedString(view.descriptionKey));
        AfterAWhile([this] { ToggleOpen(false); });
    } else if (view.state == State::Complete) {
        description->SetText(QuorKitController::GetLocalizedString(COMPLETED_MISSION_DESCRIPTION_KEY));
        AfterAWhile([this] { ToggleShow(false); });
    } else {
        ShowCompletion(view, std::move(callback));
    }
}

void MissionPopup::ShowReward(const Mission& mission) {
    const bool paysCoins = Mission::PaysCoins();
    coinsIcon->SetActive(paysCoins);
    dnaIcon->SetActive(!paysCoins);
    (paysCoins ? coinsAmountText : dnaAmountText)->SetText(Format("+{0}", mission.Reward()));
}

void MissionPopup::ShowCompletion(const Mission::ViewModel& view, Action callback) {
    // Drops a fold or hide still waiting from an earlier Show, which would cut the completion
    // short.
    Tweens::Kill(this);
    completeDescription->SetText(QuorKitController::GetLocalizedString(view.descriptionKey));
    normalGroup->SetActive(false);
    completeGroup->SetActive(true);
    ToggleOpen(true);
    AfterAWhile([this, callback = std::move(callback)] {
        ToggleShow(false);
        // Runs as the card starts to leave, not when it has gone.
        if (callback) callback();
    });
}

void MissionPopup::OpenForAWhile() {
    ToggleOpen(true);
    AfterAWhile([this] { ToggleOpen(false); });
}

void MissionPopup::AfterAWhile(Action action) {
    Tweens::Sequence(this).Interval(durationOfShowPopup).Call(std::move(action));
}

void MissionPopup::ToggleShow(bool isShow) {
    // The first animation stands for the whole list. A call that asks for the present state does
    // nothing, and neither does one with an empty list.
    if (showAnimations.empty() || showAnimations.front()->IsShow() == isShow) return;
    if (isShow) {
        BaseAnimationExtensions::Show(showAnimations);
    } else {
        BaseAnimationExtensions::Hide(showAnimations);
    }
}

void MissionPopup::ToggleOpen(bool isOpen) {
    if (isOpen) {
        // Off while the card is open, so a tap works only on the folded card.
        openPopupButton->SetEnabled(false);
        return BaseAnimationExtensions::Show(openAnimations);
    }
    BaseAnimationExtensions::Hide(openAnimations);
    float foldTime = 0.f;
    // The slowest animation sets the wait: with times of 0.2 and 0.5 the button comes back after
    // 0.5 seconds.
    for (const auto& animation : openAnimations) foldTime = std::max(foldTime, animation->ShowTime());
    Tweens::Sequence(this).Interval(foldTime).Call([this] { openPopupButton->SetEnabled(true); });
}

}  // namespace game
