#pragma once

#include "core/game.h"

namespace game {

struct PawnInfo {
    float speed = 0.f;       // velocity for each unit of distance from its place, per second of physics step
    float limitation = 0.f;  // top speed along x and along z
    float rotateSpeed = 0.f;
    Vector2 minMaxAnimatioinDelay;
    int delayRandomEvery = 0;  // the pawns' animation delays repeat after this many
    float atackRadius = 0.f;
    Curve accurancyCurve;  // from the edge of the radius (0) to point blank (1); 1 never scatters

    RECORD(speed, limitation, rotateSpeed, minMaxAnimatioinDelay, delayRandomEvery, atackRadius, accurancyCurve);
};

// One member of the crowd, as the CrowdManager commands it.
class CrowdPawn : public Component {
public:
    // The part that shrinks after its death.
    virtual SceneObject& ScaleDownTransform() const = 0;
    // One physics step towards its place.
    virtual void Move(Vector3 point) = 0;
    virtual void Kill(Vector3 forceDirection) = 0;
    virtual void SetupPawnInfo(const PawnInfo& info) = 0;
    virtual bool IsKilled() const = 0;
    virtual void EnableAtack(bool isEnabled) = 0;
    virtual void EnableColliders(bool isEnabled) = 0;
    virtual void FixJoints() = 0;
    virtual void SetAnimationDelayTime(float delay) = 0;

private:
    AUTHORED(CrowdPawn, Component);
};

}  // namespace game
