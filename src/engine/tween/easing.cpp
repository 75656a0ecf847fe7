/*
 * Turns the share of time passed into the share of the way covered, with one closed formula per
 * curve and no state.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float Ease(Easing easing, float fraction) {
    constexpr float OVERSHOOT = 1.70158f;  // swings a tenth past the end
    const float rest = 1 - fraction;
    switch (easing) {
        case Easing::Linear: return fraction;
        case Easing::InQuad: return fraction * fraction;
        case Easing::OutQuad: return 1 - rest * rest;
        case Easing::InOutQuad: return fraction < 0.5f ? 2 * fraction * fraction : 1 - 2 * rest * rest;
        case Easing::InOutSine: return (1 - std::cos(fraction * std::numbers::pi_v<float>)) / 2;
        case Easing::InBack: return fraction * fraction * (fraction - OVERSHOOT * rest);
        // InBack turned about its middle: at fraction 0.25 this is 1 minus InBack at 0.75, so the
        // dip below 0 becomes a swing past 1.
        case Easing::OutBack: return 1 - Ease(Easing::InBack, rest);
    }
    return fraction;
}

}  // namespace engine
