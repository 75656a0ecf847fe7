#pragma once

#include "core/game.h"

namespace game {

class BreakingObstaclePart;

// An obstacle whose parts all fly apart, once, when one of them is hit hard enough.
class BreakingObstacle : public Component {
public:
    Event<Vector3> OnBreak;  // the contact point

private:
    void OnCreate() override;
    void Part_OnCollide(Vector3 velocity, Vector3 point);

    std::vector<Handle<BreakingObstaclePart>> breakingParts;  // none: all below it
    float minVelocityForBreak = 0.f;

    bool isBreaking = false;

    AUTHORED(BreakingObstacle, Component, breakingParts, minVelocityForBreak);
};

}  // namespace game
