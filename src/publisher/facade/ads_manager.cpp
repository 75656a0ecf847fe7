/*
 * Settles a rewarded request with a ticket if there is one, else with an ad.
 */
#include "publisher/facade/ads_manager.h"

#include "core/progress/progress_manager.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

void AdsManager::ShowRewarded(std::string_view place, std::function<void(bool)> callback) {
    if (ProgressManager::GetSkipTicketsCount() == 0) return QuorKitController::ShowRewarded(place, std::move(callback));
    // The ticket is taken before the callback runs, so the reward is already paid for by then.
    ProgressManager::AddSkipTicketsCount(-1, std::string(place), true);
    if (callback) callback(true);
}

void AdsManager::TrackRewardedOffer(std::string_view place) {
    if (ProgressManager::GetSkipTicketsCount() == 0) QuorKitController::TrackRewardedOffer(place);
}

}  // namespace game
