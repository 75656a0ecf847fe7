#pragma once

#include "core/game.h"

namespace game {

// Lets one claim through, among all the buttons of a window. None passes while an ad is pending, and an ad's result
// is dropped once the gate is closed or gone.
class ClaimGate : public Object {
public:
    bool IsOpen() const { return !isClosed && !isAdPending; }
    // Closes an open gate, and tells whether it was.
    bool TryClaim();
    // Nothing happens unless the gate is open. It is closed when `onSuccess` runs, and open again for `onFailure`.
    void ClaimThroughAd(const std::string& placement, Action onSuccess, Action onFailure = {});
    // Closes it even while an ad is pending, and tells whether nothing had been claimed.
    bool Close() { return !std::exchange(isClosed, true); }

private:
    bool isClosed = false;
    bool isAdPending = false;
};

}  // namespace game
