/*
 * Draws random numbers from a 64-bit counter, shaping the output of Next into floats, ranges and
 * points. Random does the same through one shared stream, so any extra draw from it shifts what
 * every later caller gets.
 */
#include "engine/math/random.h"

#include "engine/object/global.h"

namespace engine {

namespace {
Global<RandomStream> gameStream;
}

// A counter run through a mixing function, so that neighbouring seeds give unrelated sequences.
uint32_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    // Taken in 64 bits so that the difference cannot overflow. A max below min counts down: (5, 2)
    // gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const int64_t offset = Next() % std::abs(span);
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * PI);
    // The root spreads points evenly over the area: a quarter of them fall within half the radius.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * PI);
    const float radius = std::sqrt(std::max(0.f, 1.f - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void Random::Seed(uint64_t seed) {
    gameStream = RandomStream(seed);
}

RandomStream& Random::Stream() {
    return *gameStream;
}

}  // namespace engine
