#pragma once

#include "core/game.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Body;
}

namespace game {

// Carries its object round a centre, at the centre's height, while its tile ticks it. Times are in seconds.
class CircularMovement : public BaseGroundController {
public:
    void Initialize(Player& player) override;
    void UpdateController(Vector3 playerHeadPosition) override;
    void UpdateObject(float deltaTime);
    virtual void Stop() { canMove = false; }

    float Radius() const { return radius; }
    Vector3 CenterPosition() const { return center->Position(); }
    // Degrees from +x towards +z.
    float CurrentAngle() const { return currentAngleFactor * 360.f + angleOffset; }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void RefreshCache();
    void AdvanceLap(float deltaTime);
    void AdvanceRadius(float deltaTime);
    void Move();

    bool isPhysicsMovement = true;  // through the body on its object
    Handle<SceneObject> center;
    float radius = 0.f;
    bool useDynamicRadius = false;  // the radius breathes towards `maxRadius`
    float maxRadius = 0.f;
    float maxRadiusDuration = 0.f;
    Curve maxRadiusCurve;
    float angleDuration = 0.f;  // of a lap
    Curve angleCurve = Curve::Linear();
    bool isNeedRotate = false;
    bool useBeginAngle = false;  // its authored yaw is kept as an offset
    bool isStopAfterCollision = false;
    bool useBeginPosition = true;  // a lap starts where it was authored
    // Without the first two it keeps the rotation, and the position, that it had when its tile was laid.
    bool isCachedAngles = true;
    bool isCachedPosition = true;
    bool isCachedCenterPosition = true;  // the centre does not move on its tile

    Handle<Body> movedRigidbody;
    Vector3 cachedEulerAngles;
    Vector3 cachedPosition;
    Vector3 cachedCenterPosition;
    float angleOffset = 0.f;
    float beginAngle = 0.f;
    float angleFactorTime = 0.f;
    float currentAngleFactor = 0.f;
    float radiusFactor = 0.f;
    float currentRadius = 0.f;
    bool canMove = true;
    bool isCachedValuesInitialized = false;

    AUTHORED(CircularMovement, BaseGroundController, isPhysicsMovement, center, radius, useDynamicRadius, maxRadius,
             maxRadiusDuration, maxRadiusCurve, angleDuration, angleCurve, isNeedRotate, useBeginAngle,
             isStopAfterCollision, useBeginPosition, isCachedAngles, isCachedPosition, isCachedCenterPosition);
};

}  // namespace game
