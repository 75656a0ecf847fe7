#pragma once

#include "core/game.h"
#include "engine/time/clock.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

// A wait on the device's clock, which goes on while the game is closed.
struct Countdown {
    DateTime startTime;
    int totalSeconds = 0;

    // After the clock was put back a start may lie ahead. The wait then starts over, rather than growing by the jump.
    static DateTime NoLaterThanNow(DateTime start) { return std::min(start, Clock::Now()); }

    DateTime FinishTime() const { return startTime.AddSeconds(totalSeconds); }
    TimeSpan Left() const { return std::max(FinishTime() - Clock::Now(), TimeSpan{}); }
    int LeftSeconds() const { return TruncateToInt(Left().TotalSeconds()); }
    bool IsOver() const { return Left() == TimeSpan{}; }
    // From 0 to 1, also when the clock was put back. A wait of no length is complete.
    float CompletePercent() const;
    void Skip(double seconds) { startTime = startTime.AddSeconds(-seconds); }
};

// The minutes and seconds over an egg or a chest.
class CountdownDisplay {
public:
    void Show(const Countdown& countdown);
    void Hide() const;

private:
    Handle<Label> timer;
    Handle<UiImage> timerImage;

    int shownSeconds = -1;

public:
    RECORD(timer, timerImage);
};

}  // namespace game
