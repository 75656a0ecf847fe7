#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);  // saturates; 0 for not-a-number
    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000.0; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    // The parts of days:hours:minutes:seconds.
    int Days() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 86400); }
    int Hours() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A reading of the wall clock: ticks since the start of year 1. Comparing and subtracting ignore the kind.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime FromParts(const Parts& parts, Kind kind = Kind::Unspecified);
    Parts ToParts() const;
    int64_t UnixSeconds() const;

    // The stored form: the kind in the two top bits over the ticks, which for a local time are those of UTC.
    int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(int64_t binary);  // none outside the years 1 to 9999

    DateTime operator+(TimeSpan span) const;  // stays within those years
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
};

// The one source of wall-clock and monotonic time.
class Clock {
public:
    static DateTime Now();  // local
    static DateTime UtcNow();
    static double Monotonic();  // seconds since the start

    // From now on both clocks follow the frames, and the local zone is UTC, so that a run repeats exactly.
    static void UseVirtualTime(DateTime utcStart);
    // Moves the wall clock, as a player can in the system's settings.
    static void Shift(TimeSpan span);
};

}  // namespace engine
