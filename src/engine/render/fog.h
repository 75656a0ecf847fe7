#pragma once

#include "engine/math/math.h"
#include "engine/object/authored.h"

namespace engine {

class Scene;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Haze by distance from the camera. Every scene has its own, off at first, and the active scene's is drawn.
struct Fog {
    bool isEnabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.8f, 0.95f, 0.93f, 1.0f};
    float density = 0.01f;  // for the exponential modes
    float start = 20.0f;    // for the linear mode
    float end = 40.0f;

    // The active scene's fog, to read or change.
    static Fog& Current();
    static Fog& Of(Scene& scene);

    RECORD(isEnabled, mode, color, density, start, end);
};

}  // namespace engine
