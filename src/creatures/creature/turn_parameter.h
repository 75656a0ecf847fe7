#pragma once

#include "core/game.h"

namespace game {

// Turns a creature's changing heading into the smooth value that bends its body: degrees of turn per update.
class TurnParameter {
public:
    // Starts again from a straight body that faces `forward`.
    void Reset(Vector3 forward);
    // The new value. Large turns are followed more slowly than small ones.
    float Follow(Vector3 forward, float deltaTime);

private:
    float animationBlendSpeed = 0.f;
    float animationEpsilon = 0.f;  // per second; a smaller change of direction is ignored, so that nothing flickers

    Vector3 previousForwardVector = FORWARD;
    float previousRotationValue = 0.f;
    bool isPreviousDeltaPositive = false;

public:
    RECORD(animationBlendSpeed, animationEpsilon);
};

}  // namespace game
