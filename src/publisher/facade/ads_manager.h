#pragma once

#include "core/game.h"
#include "publisher/facade/placements.h"

namespace game {

// Every rewarded ad of the game goes through here, so that a skip ticket pays for it while the player holds any.
class AdsManager {
public:
    // With a ticket, or when no ad is ready, the callback runs before this returns. It may be empty.
    static void ShowRewarded(std::string_view place, std::function<void(bool isRewarded)> callback);
    // An offer that a ticket will pay for is not reported.
    static void TrackRewardedOffer(std::string_view place);
};

}  // namespace game
