/*
 * Decides from the player's progress which endgame extras the merge window shows, and wires their
 * two buttons. Show may be called again after Hide, so it sets the museum's layout both ways,
 * while Hide stops the endless pulse that ShowRestart began.
 */
#include "meta/merge/windows/endgame_buttons.h"

#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"
#include "interface/windows/window_manager.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(EndgameButtons);

void EndgameButtons::Show() {
    // Two separate questions: whether to put the restart window up unasked, and whether to offer
    // its button.
    if (ProgressManager::ShouldShowRestart()) WindowManager::Instance().ShowWindow(WindowType::RestartWindow);
    if (ProgressManager::CanShowRestart()) ShowRestart();
    ShowMuseum(ProgressManager::CanShowMuseum());
    if (ProgressManager::GameRestartCount() >= 1) ShowBonus();
}

void EndgameButtons::Hide() {
    // The pulse loops without end and is tied to this component, so it would run on behind a
    // hidden button.
    Tweens::Kill(this);
    for (BaseAnimation* animation : {restartAnimation, museumAnimation, bonusCoinsAnimation}) {
        if (animation->IsShow()) animation->Hide();
    }
}

void EndgameButtons::OnCreate() {
    museumButton->OnClick.Add(this, [] { SuperCreaturesRoomController::Instance().ShowRoom(); });
    restartButton->OnClick.Add(this, [] {
        WindowManager::Instance().ShowWindow(WindowType::RestartWindow);
        QuorKitController::TrackClick(EnumName(WindowType::MergeWindow), RESTART_BUTTON_KEY);
    });
}

void EndgameButtons::ShowRestart() {
    restartAnimation->Show();
    const Tween pulse = Tweens::Scale(restartButton->Owner(), restartScale, restartAnimationDuration)
                            .Delay(restartAnimationDelay)
                            .Ease(restartAnimationCurve);
    Tweens::Sequence(this).Append(pulse).Loops(Tween::ENDLESS);
}

void EndgameButtons::ShowMuseum(bool isOpen) const {
    museumGroup->SetActive(isOpen);
    // Padding and scale are set in both cases, or a column once fitted to the museum would keep
    // them without it.
    verticalLayout->SetPadding(isOpen ? withMuseumPadding : withoutMuseumPadding);
    verticalLayout->Owner().SetLocalScale(Vector3(isOpen ? withMuseumScale : withoutMuseumScale));
    if (!isOpen) return;
    museumGroup->SetSiblingIndex(MUSEUM_PLACE_IN_COLUMN);
    museumAnimation->Show();
}

void EndgameButtons::ShowBonus() const {
    // A coefficient of 1.15 gives 15. Rounding matters, as the float result lies just under 15 and
    // would be cut to 14.
    const int percent = RoundToInt((CurrencyConvertationService::GerRewardCoefficient() - 1.f) * 100.f);
    bonusText->SetText(Format(QuorKitController::GetLocalizedString(COIN_BONUS_KEY), percent));
    bonusCoinsAnimation->Show();
}

}  // namespace game
