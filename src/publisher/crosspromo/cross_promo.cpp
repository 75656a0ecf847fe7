/*
 * Fills the promotion box with a promotion video or an in-play ad, as the configured mediation
 * decides, and keeps choosing anew. Show cancels the pending refresh, makes a choice and starts a
 * timed routine with the seconds that the choice returned; that routine calls Show again, and so
 * does the end of a promotion video. A choice of 0 seconds schedules nothing. Settings are read
 * from the current configuration at each choice, so a newly installed one counts from the next
 * refresh.
 */
#include "publisher/crosspromo/cross_promo.h"

#include <nlohmann/json.hpp>

#include "engine/video/video_player.h"
#include "publisher/config/remote_config_manager.h"
#include "publisher/crosspromo/cross_promo_service.h"
#include "publisher/crosspromo/in_play_mediation_calculator.h"
#include "publisher/crosspromo/in_play_service.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

const RCAdsSettingsDTO& AdsSettings() {
    return RemoteConfigManager::Instance().Config().ads_settings;
}

CrossPromo::MediationType ConfiguredMediation() {
    return static_cast<CrossPromo::MediationType>(RemoteConfigManager::Instance().Config().runtime.inplay_type);
}

// At least 1, because Show takes 0 for "nothing shown": a configured 0 or -5 would otherwise leave
// the creative up with no refresh scheduled, and have Show hide it at once.
int GetCrossRefreshTimeout() {
    return std::max(AdsSettings().cross_refresh_timeout, 1);
}

int GetInPlayRefreshTimeout() {
    return std::max(AdsSettings().inplay_refresh_timeout, 1);
}

// Needs a revenue, which it dereferences; DoesInPlayBeat has already returned when there is none.
std::string DescribeInPlayAd(const InPlayRevenueData& ad) {
    Json info = Json::object();
    if (!ad.AdInfo.empty()) ParseJson(ad.AdInfo, info);
    // An emplace does not overwrite, so a key of the same name that came with AdInfo keeps its own
    // value.
    info.emplace("revenue", *ad.Revenue);
    info.emplace("cpm", *ad.Revenue * InPlayMediationCalculator::RevenueToCpmMultiplier);
    info.emplace("force", ad.Force);
    return DumpJson(info);
}

bool DoesInPlayBeat(const CrossPromoResponseLine& line) {
    const InPlayRevenueData ad = QKBridgeManager::GetBestLoadedInPlayAd();
    // A forced ad wins and an ad without revenue loses, both without a comparison or its event.
    // Below this line Force is false and Revenue is set.
    if (ad.Force || !ad.Revenue) return ad.Force;

    const InPlayMediationWinner winner =
        InPlayMediationCalculator::ChooseWinner(line.Cpm, GetCrossRefreshTimeout(), *ad.Revenue,
                                                GetInPlayRefreshTimeout(), AdsSettings().inplay_coef, ad.Force);
    QKBridgeManager::TrackEvent({.name = "qk_inplay_compare",
                                 .params = {static_cast<int>(winner)},
                                 .extra1 = ToJson(line),
                                 .extra2 = DescribeInPlayAd(ad)});
    return winner == InPlayMediationWinner::InPlay;
}

}  // namespace

REGISTER(CrossPromo);

void CrossPromo::Init() {
    if (IsCrossPromoEnabled()) CrossPromoService::Instance().Init();
}

bool CrossPromo::IsCrossPromoEnabled() {
    return ConfiguredMediation() == MediationType::CrossPromo || ConfiguredMediation() == MediationType::Mediation;
}

// Hiding a creative switches its object off, so the box, which keeps the refresh running, must be another.
void CrossPromo::Validate(Faults& faults) const {
    faults.Require(promoRect && promoButton && videoPlayer && inPlayImage && inPlayText,
                   "the promotion box needs its rect, button, video player, in-play image and in-play text");
    faults.Require(!promoRect || &promoRect->Owner() != &Owner(),
                   "the promotion box's rect must be an object of its own below the box");
}

void CrossPromo::OnCreate() {
    if (promoRect) promoRect->Owner().SetActive(false);
    ShowInPlayBackdrop(false);
}

void CrossPromo::OnEnable() {
    if (!IsCrossPromoEnabled() || !videoPlayer) return;
    videoPlayer->OnEnded.Add(this, &CrossPromo::VideoPlayer_OnEnded);
    videoPlayer->OnError.Add(this, [](VideoPlayer& player, const std::string& message) {
        CrossPromoService::Instance().OnVideoPlayerError(player, message);
    });
}

void CrossPromo::OnDisable() {
    // The mediation is not asked here as it is in OnEnable: it may have changed since, and the
    // handlers must go all the same.
    if (!videoPlayer) return;
    videoPlayer->OnEnded.Remove(this);
    videoPlayer->OnError.Remove(this);
}

// A decision that finds nothing to show empties the box of what it showed before, rather than leave an ended creative
// or an old ad there with no refresh to come.
void CrossPromo::Show() {
    // Without this, a call from outside or from an ended video would leave the old timer running
    // beside the new one, and each would go on renewing itself.
    StopRoutine(_refreshRoutine);
    if (const int seconds = ShowMediated(); seconds > 0) {
        _refreshRoutine = StartRoutine(RefreshAfter(seconds));
        return;
    }
    // Cleared even when nothing is up, so that a late end of a video does not call Show again.
    _isCrossPromoShown = false;
    if (IsShowingAnything()) HideAds();
}

void CrossPromo::Hide() {
    StopRoutine(_refreshRoutine);
    HideAds();
}

void CrossPromo::HideAds() {
    _isCrossPromoShown = false;
    ShowInPlayBackdrop(false);
    InPlayService::Hide();
    CrossPromoService::Instance().Hide();
}

int CrossPromo::ShowMediated() {
    switch (ConfiguredMediation()) {
        case MediationType::CrossPromo: return TryShowCrossPromo(CrossPromoService::Instance().GetNextReadyLine());
        case MediationType::InPlay: return TryShowInPlay();
        case MediationType::Mediation: return ShowTheBetter();
        case MediationType::Disabled: HideAds(); return 0;
    }
    // Reached when inplay_type is a number without an enumerator, such as 7, since
    // ConfiguredMediation casts it unchecked.
    QuorKitDebug::LogWarning(
        fmt::format("{0} Unsupported inplay_type: {1}", Tag, static_cast<int>(ConfiguredMediation())));
    return 0;
}

int CrossPromo::ShowTheBetter() {
    const CrossPromoResponseLine* line = CrossPromoService::Instance().GetNextReadyLine();
    // Without a ready line an available in-play ad wins outright; the comparison runs only when
    // there are both.
    const bool isInPlayBetter = InPlayService::IsAvailable() && (!line || DoesInPlayBeat(*line));
    return isInPlayBetter ? TryShowInPlay() : TryShowCrossPromo(line);
}

int CrossPromo::TryShowCrossPromo(const CrossPromoResponseLine* line) {
    if (!line) return 0;
    HideAds();
    CrossPromoService::Instance().Show(promoRect ? &promoRect->Owner() : nullptr, promoButton, videoPlayer, *line);
    // Must follow HideAds, which clears the flag.
    _isCrossPromoShown = true;
    return GetCrossRefreshTimeout();
}

int CrossPromo::TryShowInPlay() {
    if (!InPlayService::IsAvailable()) return 0;
    HideAds();
    ShowInPlayBackdrop(true);
    // If the service declines, the backdrop is already up; the 0 then makes Show find it active
    // and hide it again.
    return InPlayService::TryShow(promoRect) ? GetInPlayRefreshTimeout() : 0;
}

bool CrossPromo::IsShowingAnything() const {
    return (promoRect && promoRect->Owner().IsActiveSelf()) || inPlayImage->Owner().IsActiveSelf();
}

void CrossPromo::ShowInPlayBackdrop(bool isShown) {
    inPlayImage->Owner().SetActive(isShown);
    inPlayText->Owner().SetActive(isShown);
}

void CrossPromo::VideoPlayer_OnEnded() {
    // The flag is false once an in-play ad has taken the box, so the end of an earlier video does
    // not cut that ad short.
    if (_isCrossPromoShown) Show();
}

Routine CrossPromo::RefreshAfter(int seconds) {
    co_await Seconds{static_cast<float>(seconds)};
    // The routine forgets its own id first, or Show would stop the very routine it is running in.
    _refreshRoutine = {};
    Show();
}

}  // namespace game
