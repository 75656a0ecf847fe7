/*
 * Offers to shorten the merge waits in return for a rewarded ad. OnUpdate runs a timer that asks
 * MergeManager at intervals whether the button should be up, and CheckSkipButton turns the answer
 * into showing or hiding. A click plays the ad, and a rewarded one skips time and checks again at
 * once. isSkipButtonActive keeps the animations and the tracking of offers to real changes.
 */
#include "meta/merge/windows/skip_time_offer.h"

#include "core/config/ab_test_controller.h"
#include "creatures/effects/effect_handler.h"
#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"
#include "meta/merge/merge_manager.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(SkipTimeOffer);

void SkipTimeOffer::ShowMinutes() const {
    skipButtonText->SetText(
        Format("{0}{1}", AbTestController::SkipTimeValue(), QuorKitController::GetLocalizedString(MINUTE_KEY)));
}

void SkipTimeOffer::CheckSkipButton() {
    const ButtonState wanted = MergeManager::Instance().CheckSkipTime();
    if (wanted == ButtonState::Hide) Hide();
    // An answer that is neither Show nor Hide leaves the button as it stands.
    if (wanted != ButtonState::Show || isSkipButtonActive) return;

    isSkipButtonActive = true;
    skipButtonAnimation->Show();
    if (skipButtonEffect) skipButtonEffect->PlayLoopingEffect(true);
    AdsManager::TrackRewardedOffer(AD_REWARDED_SKIP_TIME);
}

void SkipTimeOffer::Hide() {
    // Clears the flag and tests its old value in one step, so a second call does not replay the
    // closing animation.
    if (!std::exchange(isSkipButtonActive, false)) return;
    skipButtonAnimation->Hide();
    if (skipButtonEffect) skipButtonEffect->StopEffect();
}

void SkipTimeOffer::OnCreate() {
    skipButton->OnClick.Add(this, &SkipTimeOffer::SkipButton_OnClick);
}

void SkipTimeOffer::OnUpdate() {
    currentTime += Time::Delta();
    if (currentTime < checkSkipButtonTime) return;
    currentTime = 0.f;
    CheckSkipButton();
}

void SkipTimeOffer::SkipButton_OnClick() {
    AdsManager::ShowRewarded(AD_REWARDED_SKIP_TIME, WhileAlive([this](bool isRewarded) {
                                 if (!isRewarded) return;
                                 MergeManager::Instance().SkipTime();
                                 CheckSkipButton();
                                 // For a button that stayed up CheckSkipButton returned before its
                                 // own tracking, so the new offer is counted here.
                                 if (isSkipButtonActive) AdsManager::TrackRewardedOffer(AD_REWARDED_SKIP_TIME);
                             }));
}

}  // namespace game
