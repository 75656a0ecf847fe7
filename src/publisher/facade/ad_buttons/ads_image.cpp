/*
 * Polls for a rewarded ad while none is ready and switches the button between its two looks.
 * CheckAvailability schedules its own next run until an ad is found; after that, only a closed ad
 * or a new enabling checks again.
 */
#include "publisher/facade/ad_buttons/ads_image.h"

#include "engine/tween/tweens.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/sdk/quor_kit.h"

namespace game {

REGISTER(AdsImage);

void AdsImage::OnCreate() {
    QuorKitController::OnRewardClose.Add(this, &AdsImage::QuorKitController_OnRewardClose);
}

void AdsImage::OnEnable() {
    // Sets the flag to true, so that a missing ad counts as a change in CheckAvailability and
    // starts the spin anew.
    ShowAvailability(true);
    CheckAvailability();
}

void AdsImage::OnDisable() {
    Tweens::Kill(waitingId);
}

void AdsImage::QuorKitController_OnRewardClose() {
    deltaTimeAmount = 0.f;
    if (IsActiveAndEnabled()) CheckAvailability();
}

void AdsImage::CheckAvailability() {
    Tweens::Kill(waitingId);
    const bool isAvailable = QuorKit::isRewardedAvailable(adsPlaceName);
    if (isAvailable != isAdsAvailable) ShowAvailability(isAvailable);
    if (!isAvailable) Tweens::After(this, checkDelay, [this] { CheckAvailability(); }).Id(waitingId);
}

void AdsImage::ShowAvailability(bool isAvailable) {
    isAdsAvailable = isAvailable;
    adsImage->SetEnabled(isAvailable);
    noAdsGroup->SetActive(!isAvailable);
    StopRoutine(rotationRoutine);
    if (!isAvailable) rotationRoutine = StartRoutine(Spin());
}

Routine AdsImage::Spin() {
    for (;;) {
        loadImageUiRect->Owner().Rotate(FORWARD * (rotationSpeed * Time::Delta()));
        deltaTimeAmount += Time::Delta();
        const bool isCounting = deltaTimeAmount <= SECONDS_COUNT;
        // Counts down from 9: at 2.6 seconds it shows 9 - 3 = 6, and past 9 seconds it goes blank
        // while the spinner turns on.
        timerText->SetText(isCounting ? std::to_string(SECONDS_COUNT - RoundToInt(deltaTimeAmount)) : "");
        co_await NextFrame{};
    }
}

}  // namespace game
