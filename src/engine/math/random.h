#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

// A sequence of random numbers that is the same on every machine. For scatter and effects, which must not disturb
// the game's own sequence.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint32_t Next();
    float Value();                      // in [0, 1]
    float Range(float min, float max);  // both ends included
    int Range(int min, int max);        // max excluded; min when the two are equal
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    uint64_t state;
};

// The game's one random source, so that a seed repeats a run.
class Random {
public:
    static void Seed(uint64_t seed);
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static Vector2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Stream().OnUnitSphere(); }
};

}  // namespace engine
