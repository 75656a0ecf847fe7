#pragma once

#include <ctime>

#include "engine/math/random.h"

// What the engine's crowd and the bare one have in common, so that both do the very same work.
namespace workbench::crowd {

inline constexpr float STEP = 1.f / 60;
inline constexpr float BODY_RADIUS = 0.5f;
inline constexpr float TRIGGER_RADIUS = 1.5f;

// A walk in a square field that turns now and then, and at the edge. It depends on nothing but its arguments.
class Walk {
public:
    Walk() = default;
    Walk(int index, int crowdSize)
        : random(index + 1), halfSide(std::sqrt(AREA_EACH * static_cast<float>(crowdSize)) / 2) {
        position.x = random.Range(-halfSide, halfSide);
        position.z = random.Range(-halfSide, halfSide);
    }

    engine::Vector3 Step() {
        if (--stepsToNextTurn <= 0) {
            stepsToNextTurn = random.Range(60, 180);
            velocity = engine::FromEuler(0, random.Range(0.f, 360.f), 0) * engine::FORWARD * SPEED;
        }
        for (const int axis : {0, 2}) {
            if (std::abs(position[axis]) > halfSide && position[axis] * velocity[axis] > 0) velocity[axis] *= -1;
        }
        return position += velocity * STEP;
    }

    engine::Vector3 position;

private:
    static constexpr float AREA_EACH = 16;
    static constexpr float SPEED = 2;

    engine::RandomStream random;
    float halfSide = 0;
    engine::Vector3 velocity;
    int stepsToNextTurn = 0;
};

struct Result {
    double msPerFrame = 0;
    long enters = 0;
};

// `frame` adds to `enters`.
template <class Frame>
Result Measure(long& enters, Frame frame) {
    constexpr int WARM_UP_FRAMES = 60;
    constexpr int FRAMES = 300;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    enters = 0;
    const std::clock_t start = std::clock();
    for (int i = 0; i < FRAMES; ++i) frame();
    return {1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / FRAMES, enters};
}

}  // namespace workbench::crowd
