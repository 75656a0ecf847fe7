/*
 * Picks the sprite by the network state at each enabling, and spins it when offline.
 */
#include "publisher/facade/ad_buttons/ads_icon.h"

#include "publisher/sdk/device/platform.h"

namespace game {

REGISTER(AdsIcon);

void AdsIcon::OnCreate() {
    adsImage = Owner().GetComponent<UiImage>();
}

void AdsIcon::OnEnable() {
    const bool isOnline = Platform::Current().Device().isNetworkReachable;
    adsImage->SetSprite(isOnline ? adsSprite : loadingSprite);
    // Spin turns this very object, so without the reset the ad picture could appear tilted.
    Owner().SetLocalEulerAngles(Vector3(0));
    if (!isOnline) StartRoutine(Spin());
}

Routine AdsIcon::Spin() {
    for (;;) {
        Owner().Rotate(FORWARD * -rotationSpeed);
        co_await NextFrame{};
    }
}

}  // namespace game
