/*
 * Compares each heading with the previous one and moves a stored value towards the difference,
 * holding it still while the change is small and reverses direction.
 */
#include "creatures/creature/turn_parameter.h"

#include <cmath>
#include <numbers>

#include "core/math/custom_math.h"

namespace game {

void TurnParameter::Reset(Vector3 forward) {
    previousForwardVector = forward;
    previousRotationValue = 0.f;
}

float TurnParameter::Follow(Vector3 forward, float deltaTime) {
    const float turned = CustomMath::YAngle(forward) - CustomMath::YAngle(previousForwardVector);
    previousForwardVector = forward;

    const float delta = turned - previousRotationValue;
    const bool isPositive = delta > 0.f;
    const bool isFlicker = std::abs(delta) < deltaTime * animationEpsilon && isPositive != isPreviousDeltaPositive;
    if (isFlicker) return previousRotationValue;

    isPreviousDeltaPositive = isPositive;
    // The logarithm divides the step by 1 when there is no turn and by about 3 at 17.4 degrees.
    const float step = deltaTime * animationBlendSpeed / std::log(std::abs(turned) + std::numbers::e_v<float>);
    previousRotationValue = MoveTowards(previousRotationValue, turned, step);
    return previousRotationValue;
}

}  // namespace game
