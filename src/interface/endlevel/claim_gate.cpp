/*
 * Settles claims with two flags, one for a claim made and one for an ad still running.
 */
#include "interface/endlevel/claim_gate.h"

#include "publisher/facade/ads_manager.h"

namespace game {

bool ClaimGate::TryClaim() {
    return IsOpen() && Close();
}

void ClaimGate::ClaimThroughAd(const std::string& placement, Action onSuccess, Action onFailure) {
    if (!IsOpen()) return;
    isAdPending = true;
    AdsManager::ShowRewarded(placement, WhileAlive([=, this](bool isRewarded) {
                                 // Clearing the pending flag first makes a second callback for the
                                 // same ad do nothing.
                                 if (!std::exchange(isAdPending, false) || isClosed) return;
                                 isClosed = isRewarded;
                                 if (const Action& outcome = isRewarded ? onSuccess : onFailure) outcome();
                             }));
}

}  // namespace game
