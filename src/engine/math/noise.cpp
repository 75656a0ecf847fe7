#include "engine/math/noise.h"

#include "engine/math/random.h"

namespace engine {

namespace {

// The height at (dx, dy) of the plane that passes through a lattice point with that point's own slope.
float LatticeSlope(uint32_t x, uint32_t y, float dx, float dy) {
    static constexpr float D = 0.70710678f;
    static constexpr Vector2 SLOPES[] = {{1, 0}, {D, D}, {0, 1}, {-D, D}, {-1, 0}, {-D, -D}, {0, -1}, {D, -D}};
    return Dot(SLOPES[RandomStream(uint64_t{x} << 32 | y).Next() % 8], {dx, dy});
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const auto column = static_cast<uint32_t>(FloorToInt(x));
    const auto row = static_cast<uint32_t>(FloorToInt(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const auto alongRow = [&](uint32_t r, float rowDy) {
        return Lerp(LatticeSlope(column, r, dx, rowDy), LatticeSlope(column + 1, r, dx - 1.f, rowDy), Fade(dx));
    };
    return 0.5f + 0.7f * Lerp(alongRow(row, dy), alongRow(row + 1, dy - 1.f), Fade(dy));
}

}  // namespace engine
