#pragma once

#include "platform/ads/ad_pacing.h"
#include "platform/native_events.h"
#include "platform/settings/install_record.h"
#include "platform/settings/native_settings.h"

namespace game {

// Stands in for the ad networks: every ad is a placeholder. A request that is accepted ends in exactly one event.
class AdNetwork {
public:
    AdNetwork(const NativeSettings& nativeSettings, const NativeEvents& nativeEvents, const InstallRecord& install);

    bool IsRewardedAvailable(std::string_view place) const;
    bool ShowRewarded(std::string_view place);
    // `countdown` is the seconds until it would be shown.
    bool IsInterstitialAvailable(std::string_view place, double countdown = 0) const;
    bool ShowInterstitial(std::string_view place);

    bool StartOffer(std::string_view place, int countdown, bool fromInter);
    void HandleOfferAction(QKRiiAction action);

    void ShowBanner();
    void HideBanner();

    bool IsInPlayAvailable() const { return settings.inPlay && !settings.adsDisabled; }
    bool ShowInPlay(const Rect& screenArea);
    void HideInPlay();
    std::string BestInPlayAd() const;  // JSON, or empty

private:
    struct Offer {
        std::string place;
        bool fromInter = false;
    };

    void PlayRewarded(std::string_view place, Action onEarned);
    void GrantOfferReward();

    const NativeSettings& settings;
    const NativeEvents& events;
    AdPacing pacing;
    std::optional<Offer> openOffer;
    int earnedSkips = 0;  // interstitials that the player has bought off
    Handle<SceneObject> banner;
    Handle<SceneObject> inPlayAd;
};

}  // namespace game
