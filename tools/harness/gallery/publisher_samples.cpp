/*
 * Registers samples of the publisher's own windows over SampleScene: a rewarded ad, a countdown, a
 * reward offer with its notices, and the support notice. Their actions call the publisher's
 * classes directly instead of going through WindowManager, and none of them stores progress first.
 */
#include "harness/gallery/window_sample.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/rii/countdown/quor_kit_interstitial_circle_popup.h"
#include "publisher/rii/quor_kit_rii_notification.h"
#include "publisher/rii/quor_kit_rii_popup.h"

namespace harness {

namespace {

const RCRiiRewardItemDTO SAMPLE_REWARD{.type = QKRiiRewardType::Skip, .amount = 2};

// Shows the same offer in either of its two forms, chosen by isFull. Its 8 seconds outlast the
// default 2 before the picture, so the offer is still running when it is taken.
void OpenSampleOffer(bool isFull) {
    QuorKitRiiPopup::Show({.reward = SAMPLE_REWARD, .seconds = 8, .isPopupFirst = isFull});
}

const WindowSamples PUBLISHER_SAMPLES{
    {.name = "ad_rewarded",
     .scene = "SampleScene",
     .open = [] { QuorKitController::ShowRewarded(AD_REWARDED_REVIVE, {}); },
     .seconds = 1.5f},
    {.name = "ad_countdown",
     .scene = "SampleScene",
     .open = [] { QuorKitInterstitialCirclePopup::ShowPopup(AD_INTERSTITIAL_BACK_HOME, {}, 5); }},
    {.name = "ad_offer", .scene = "SampleScene", .open = [] { OpenSampleOffer(true); }},
    {.name = "ad_offer_icon", .scene = "SampleScene", .open = [] { OpenSampleOffer(false); }},
    {.name = "ad_offer_reward",
     .scene = "SampleScene",
     .open = [] { QuorKitRiiNotification::GetInstance().Show(SAMPLE_REWARD, {}); },
     .seconds = 1},
    {.name = "ad_offer_skip",
     .scene = "SampleScene",
     .open = [] { QuorKitRiiNotification::GetSkipInstance().Show(SAMPLE_REWARD, {}); },
     .seconds = 1},
    {.name = "support_notice", .scene = "SampleScene", .open = &QuorKitController::OpenSupport},
};

}  // namespace

}  // namespace harness
