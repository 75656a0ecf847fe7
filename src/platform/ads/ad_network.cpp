/*
 * Answers ad requests with placeholders and raises the native events that tell how each one ended.
 * Rewarded ads and interstitials pass an availability check, run on a NativeCard and note their
 * closing time in the pacing, which limits later interstitials. An offer waits in openOffer until
 * HandleOfferAction turns it into an ad or drops it.
 */
#include "platform/ads/ad_network.h"

#include <nlohmann/json.hpp>

#include "engine/input/screen.h"
#include "engine/time/clock.h"
#include "platform/ads/native_card.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit.h"

namespace game {

namespace {

// A place that the remote config does not list counts as on.
bool IsPlaceOn(std::string_view place) {
    const RCAdsPlaceDTO* entry = QuorKit::remoteConfig().findAdsPlace(place);
    return !entry || !entry->IsOff();
}

// Null when the place or its group is not listed; interstitials there have no pacing limits.
const RCAdsGroupDTO* GroupOf(std::string_view place) {
    const RCAdsPlaceDTO* entry = QuorKit::remoteConfig().findAdsPlace(place);
    return entry ? QuorKit::remoteConfig().findAdsGroup(entry->group) : nullptr;
}

SceneObject& ShowPlaceholder(std::string_view templatePath) {
    SceneObject& placeholder = Instantiate(*Handle(Resources::Load<SceneObject>(templatePath)));
    // Scene changes do not remove the placeholder, so it stays until it is hidden.
    Scenes::KeepAcrossLoads(placeholder);
    return placeholder;
}

void RemovePlaceholder(Handle<SceneObject>& placeholder) {
    Destroy(std::exchange(placeholder, nullptr));
}

}  // namespace

// Settings and events are kept by reference and must outlive this object. The pacing gets the time
// since the first start, held at 0 when the clock now reads earlier than that start.
AdNetwork::AdNetwork(const NativeSettings& nativeSettings, const NativeEvents& nativeEvents,
                     const InstallRecord& install)
    : settings(nativeSettings),
      events(nativeEvents),
      pacing(std::max(
          0.0, static_cast<double>(QKUtils::currentTimestamp()) - static_cast<double>(install.firstStartTime))) {}

bool AdNetwork::IsRewardedAvailable(std::string_view place) const {
    return settings.rewarded && !NativeCard::IsUp() && IsPlaceOn(place);
}

bool AdNetwork::ShowRewarded(std::string_view place) {
    if (!IsRewardedAvailable(place)) return false;
    PlayRewarded(place, {});
    return true;
}

void AdNetwork::PlayRewarded(std::string_view place, Action onEarned) {
    events.Raise(&NativeCallback::onNotice, "onAdShown", std::string(place));
    NativeCard::ShowAd("native_rewarded", settings.adSeconds, [this, onEarned = std::move(onEarned)](bool isEarned) {
        // Noted even when the reward was not earned. The closing event goes out before onEarned,
        // so listeners hear of the reward last.
        pacing.NoteRewarded(Clock::Monotonic());
        events.Raise(&NativeCallback::onRewardedClosed, isEarned);
        if (isEarned && onEarned) onEarned();
    });
}

bool AdNetwork::IsInterstitialAvailable(std::string_view place, double countdown) const {
    if (!settings.interstitials || settings.adsDisabled || NativeCard::IsUp() || !IsPlaceOn(place)) return false;
    const RCAdsGroupDTO* group = GroupOf(place);
    // With a countdown of 30, the limits are checked for 30 seconds from now, so an ad whose pause
    // has 10 seconds left is already available.
    return !group || pacing.Allows(*group, Clock::Monotonic() + countdown);
}

bool AdNetwork::ShowInterstitial(std::string_view place) {
    if (!IsInterstitialAvailable(place)) return false;
    events.Raise(&NativeCallback::onNotice, "onAdShown", std::string(place));
    return NativeCard::ShowAd("native_interstitial", settings.adSeconds, [this](bool) {
        // Counted from closing, so the ad's own length does not shorten the pause after it.
        pacing.NoteInterstitial(Clock::Monotonic());
        events.Raise(&NativeCallback::onInterstitialClosed);
    });
}

bool AdNetwork::StartOffer(std::string_view place, int countdown, bool fromInter) {
    if (fromInter ? !IsInterstitialAvailable(place) : !IsRewardedAvailable(place)) return false;
    const auto startUi = [&](QKRiiUiState state) {
        const int seconds = countdown > 0 ? countdown : settings.offer.seconds;
        events.Raise(&NativeCallback::onRewardInsteadInterstitialUiStart, static_cast<int>(state), seconds,
                     ToJson(settings.offer.reward), fromInter);
    };
    // A skip replaces the ad but counts as one for the pacing. The closing event still goes out,
    // and no offer is opened.
    if (fromInter && earnedSkips > 0) {
        --earnedSkips;
        pacing.NoteInterstitial(Clock::Monotonic());
        startUi(QKRiiUiState::SkipNotification);
        events.Raise(&NativeCallback::onInterstitialClosed);
    } else {
        // Stored before the event, so an answer given straight from a listener finds the offer.
        openOffer = Offer{std::string(place), fromInter};
        startUi(settings.offer.startsAs);
    }
    return true;
}

// Declining an offer that replaces no interstitial may only put it off, so it stays open until its time runs out.
void AdNetwork::HandleOfferAction(QKRiiAction action) {
    if (!openOffer || action == QKRiiAction::Expand) return;
    if (action == QKRiiAction::Interstitial && !openOffer->fromInter) return;

    // Taken out before acting, so a second action on the same offer is ignored.
    const Offer offer = *std::exchange(openOffer, std::nullopt);
    if (action != QKRiiAction::Rewarded) {
        // The interstitial may have become unavailable while the offer was open; the closing event
        // is then raised without an ad.
        if (offer.fromInter && !ShowInterstitial(offer.place)) events.Raise(&NativeCallback::onInterstitialClosed);
    } else if (IsRewardedAvailable(offer.place)) {
        PlayRewarded(offer.place, [this] { GrantOfferReward(); });
    } else {
        events.Raise(&NativeCallback::onRewardedClosed, false);
    }
}

void AdNetwork::GrantOfferReward() {
    const RCRiiRewardItemDTO& reward = settings.offer.reward;
    // An amount of 2 lets two later interstitial offers pass without an ad. Other reward types are
    // only reported.
    if (reward.type == QKRiiRewardType::Skip) earnedSkips += reward.amount;
    events.Raise(&NativeCallback::onRewardInsteadInterstitialReceived, ToJson(reward));
}

void AdNetwork::ShowBanner() {
    const bool isWanted =
        settings.banner && !settings.adsDisabled && QuorKit::remoteConfig().ads_settings.banner_disabled != 1;
    if (!isWanted || banner) return;
    banner = ShowPlaceholder("platform/banner");
    events.Raise(&NativeCallback::onNotice, "onBannerShown", "");
}

void AdNetwork::HideBanner() {
    RemovePlaceholder(banner);
}

bool AdNetwork::ShowInPlay(const Rect& screenArea) {
    if (!IsInPlayAvailable()) return false;
    // A repeated call moves the existing placeholder instead of adding another.
    if (!inPlayAd) inPlayAd = ShowPlaceholder("platform/in_play");
    const Vector2 corner(screenArea.x, screenArea.y);
    // Anchors are fractions of the screen. On 1000 by 2000, an area at (100, 500) sized 200 by 300
    // spans (0.1, 0.25) to (0.3, 0.4).
    inPlayAd->Child(0).GetComponent<UiRect>()->SetAnchors(corner / Screen::Size(),
                                                          (corner + screenArea.Size()) / Screen::Size());
    return true;
}

void AdNetwork::HideInPlay() {
    RemovePlaceholder(inPlayAd);
}

std::string AdNetwork::BestInPlayAd() const {
    if (!IsInPlayAvailable()) return {};
    Json ad{{"force", settings.inPlayForce}, {"ad_info", {{"network", "placeholder"}}}};
    if (settings.inPlayRevenue) ad["revenue"] = *settings.inPlayRevenue;
    return DumpJson(ad);
}

}  // namespace game
