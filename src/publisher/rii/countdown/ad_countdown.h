#pragma once

#include "core/game.h"

namespace game {

// Runs down on unscaled time, and stands still while the application is in the background.
class AdCountdown {
public:
    void Start(float seconds) {
        *this = AdCountdown();
        duration = remaining = std::max(seconds, 0.f);
    }
    // The first frame after a pause holds the time away, so it does not count either.
    void SetPaused(bool value) {
        isPaused = value;
        isNextFrameSkipped = !value;
    }
    // Call once a frame. False when this frame does not count.
    bool Step() {
        if (isPaused || std::exchange(isNextFrameSkipped, false)) return false;
        remaining = std::max(remaining - Time::UnscaledDelta(), 0.f);
        return true;
    }

    float Duration() const { return duration; }
    float Remaining() const { return remaining; }
    bool IsOver() const { return remaining <= 0.f; }

private:
    float duration = 0.f;
    float remaining = 0.f;
    bool isPaused = false;
    bool isNextFrameSkipped = false;
};

}  // namespace game
