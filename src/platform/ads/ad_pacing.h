#pragma once

#include "publisher/config/remote_config.h"

namespace game {

// Keeps interstitials apart, by the rules of their group. Times are seconds since the launch.
class AdPacing {
public:
    explicit AdPacing(double secondsSinceInstall) : installTime(-secondsSinceInstall) {}

    bool Allows(const RCAdsGroupDTO& rules, double time) const;
    void NoteInterstitial(double time) { interstitialTimes.push_back(time); }
    void NoteRewarded(double time) { lastRewardedTime = time; }

private:
    double installTime;
    std::vector<double> interstitialTimes;
    std::optional<double> lastRewardedTime;
};

}  // namespace game
