/*
 * Decides whether a group's rules allow an interstitial at a given time, which may lie ahead.
 */
#include "platform/ads/ad_pacing.h"

namespace game {

bool AdPacing::Allows(const RCAdsGroupDTO& rules, double time) const {
    const double sinceInterstitial = time - (interstitialTimes.empty() ? 0.0 : interstitialTimes.back());
    // A long enough gap overrides every limit below. Before the first interstitial, it is measured
    // from time 0.
    if (rules.force_impression_every > 0 && sinceInterstitial >= rules.force_impression_every) return true;

    if (time < rules.skip_after_start || time - installTime < rules.skip_after_first_app_start) return false;
    if (!interstitialTimes.empty() && sinceInterstitial < rules.skip_after_interstitial) return false;
    if (lastRewardedTime && time - *lastRewardedTime < rules.skip_after_rewarded) return false;

    // With a period of 600 at time 1000, a showing at 300 no longer counts.
    const auto isInPeriod = [&](double shown) { return time - shown < rules.skip_period_duration; };
    return rules.skip_period_limit <= 0 ||
           std::ranges::count_if(interstitialTimes, isInPeriod) < rules.skip_period_limit;
}

}  // namespace game
