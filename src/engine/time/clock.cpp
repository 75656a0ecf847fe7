/*
 * Reads the wall clock and a monotonic clock, and converts dates between ticks, calendar parts and
 * a stored 64-bit form. Both clocks come from the system until UseVirtualTime sets a start; from
 * then on they are computed from Time::RealNow, and ZoneOffset is zero. Shift moves the wall clock
 * in either case and leaves Monotonic alone. Sums of a DateTime and a span go through one clamping
 * operator+.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

#include "engine/math/math.h"
#include "engine/object/global.h"
#include "engine/time/time.h"

namespace engine {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
constexpr int64_t LAST_TICK = 3'155'378'975'999'999'999;
// LAST_TICK is below 2^62, so a tick count leaves the two top bits free for the kind.
constexpr int KIND_SHIFT = 62;

struct ClockState {
    std::optional<DateTime> virtualStart;
    TimeSpan shift;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Global<ClockState> clockState;

TimeSpan ZoneOffset(DateTime utc) {
    const time_t seconds = utc.UnixSeconds();
    tm local{};
    if (clockState->virtualStart || !localtime_r(&seconds, &local)) return {};
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime ToLocal(DateTime utc) {
    return {(utc + ZoneOffset(utc)).ticks, DateTime::Kind::Local};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const auto limit = static_cast<double>(LAST_TICK);
    return {std::isnan(seconds) ? 0 : std::llround(Clamp(seconds * TICKS_PER_SECOND, -limit, limit))};
}

DateTime DateTime::FromParts(const Parts& parts, Kind kind) {
    using namespace std::chrono;
    const sys_days date = year(parts.year) / parts.month / parts.day;
    const Ticks sinceEpoch =
        date.time_since_epoch() + hours(parts.hour) + minutes(parts.minute) + seconds(parts.second);
    return DateTime{UNIX_EPOCH_TICKS, kind} + TimeSpan{sinceEpoch.count()};
}

DateTime::Parts DateTime::ToParts() const {
    using namespace std::chrono;
    // floor and not truncation: noon on 31 December 1969 is half a day before the epoch and would
    // otherwise land on 1 January.
    const year_month_day date(sys_days(floor<days>(Ticks(ticks - UNIX_EPOCH_TICKS))));
    const TimeSpan time{ticks};
    return {int{date.year()},
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}

int64_t DateTime::UnixSeconds() const {
    return (ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
}

int64_t DateTime::ToBinary() const {
    // ZoneOffset wants a UTC time. The inner call treats the local time as UTC for a first
    // estimate, and the outer one looks up the offset at that estimate, which matters near a
    // change of offset.
    const DateTime stored = kind == Kind::Local ? *this - ZoneOffset(*this - ZoneOffset(*this)) : *this;
    return static_cast<int64_t>(static_cast<uint64_t>(kind) << KIND_SHIFT | static_cast<uint64_t>(stored.ticks));
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const uint64_t kindBits = static_cast<uint64_t>(binary) >> KIND_SHIFT;
    const int64_t ticks = binary & ((int64_t{1} << KIND_SHIFT) - 1);
    if (ticks > LAST_TICK) return std::nullopt;
    // Kind bits 2 and 3 both read as local; their ticks are UTC and get the offset of the
    // machine's present zone.
    return kindBits >= static_cast<uint64_t>(Kind::Local) ? ToLocal({ticks})
                                                          : DateTime{ticks, static_cast<Kind>(kindBits)};
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping the span rather than the sum keeps the addition from overflowing.
    return {ticks + Clamp(span.ticks, -ticks, LAST_TICK - ticks), kind};
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    if (clockState->virtualStart) return clockState->virtualStart->AddSeconds(Time::RealNow()) + clockState->shift;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime{UNIX_EPOCH_TICKS + sinceEpoch.count(), DateTime::Kind::Utc} + clockState->shift;
}

double Clock::Monotonic() {
    if (clockState->virtualStart) return Time::RealNow();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clockState->start).count();
}

void Clock::UseVirtualTime(DateTime utcStart) {
    // `utcStart` is the time at a RealNow of zero, not at this call.
    clockState->virtualStart = DateTime{utcStart.ticks, DateTime::Kind::Utc};
}

void Clock::Shift(TimeSpan span) {
    clockState->shift.ticks = Clamp(clockState->shift.ticks + span.ticks, -LAST_TICK, LAST_TICK);
}

}  // namespace engine
