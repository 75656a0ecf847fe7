#pragma once

#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/physics/body_motion.h"
#include "engine/scene/component.h"

namespace engine {

class SimulatedBody;

enum class ForceMode {
    Force,           // newtons, acting through the next physics step
    Impulse,         // newton seconds
    VelocityChange,  // metres a second, whatever the mass
};

// The world axes along and about which the simulation may not move a body.
struct BodyConstraints {
    bool positionX = false, positionY = false, positionZ = false;
    bool rotationX = false, rotationY = false, rotationZ = false;

    RECORD(positionX, positionY, positionZ, rotationX, rotationY, rotationZ);
};

// Lets forces and collisions move its object, shaped by the colliders on it and below it. A kinematic body is moved
// only by hand: it pushes other bodies, and ignores forces and velocities.
//
// Writing the object's pose is always allowed and teleports the body. Between physics steps the object is shown part
// of the way from the last step's pose to the present one, so it trails Position() by less than a step.
class Body : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    Body();
    ~Body() override;

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);  // a change drops the velocities and the gathered forces
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    float Mass() const { return mass; }
    float Drag() const { return drag; }
    void SetDrag(float perSecond) { drag = perSecond; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond) { angularDrag = perSecond; }
    const BodyConstraints& Constraints() const { return constraints; }
    void SetConstraints(const BodyConstraints& frozen);
    Vector3 WorldCenterOfMass();           // the middle of the colliders unless set
    void SetCenterOfMass(Vector3 offset);  // metres from the object's origin, along its axes

    // World pose. What is written during a physics step is shown smoothly over the following frames; what is written
    // outside one is shown at once. Move differs from Set in that a kinematic body flings what it meets.
    Vector3 Position();
    Quaternion Rotation();
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 radiansPerSecond);

    // In world space; gathered, and applied by the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque);  // newton metres, acting through the next physics step
    // Pushes away from `center`, fading to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosionForce(float force, Vector3 center, float radius, ForceMode mode = ForceMode::Force);

    void Validate(Faults& faults) const override;

private:
    friend class PhysicsWorld;
    friend class SimulatedBody;
    friend class SimulatedJoint;
    friend class Dynamics;
    friend struct ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override { motion.NoticeChange(); }

    void SetSimulated(bool simulated);
    void PrepareToMove();
    void Wake();
    Vector3 ToImpulse(Vector3 force, ForceMode mode) const;

    float mass = 1;
    float drag = 0;  // share of the speed lost in a second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    BodyConstraints constraints;

    bool isLive = false;
    Vector3 velocity{0};
    Vector3 angularVelocity{0};
    std::optional<Vector3> centerOfMass;
    BodyMotion motion{*this};
    long sweepStep = -1;                        // the physics step into which it was last moved by Move...
    Handle<Body> jointedTo;                     // which it does not collide with
    std::unique_ptr<SimulatedBody> simulation;  // while it is live and not kinematic

    AUTHORED(Body, Component, mass, drag, angularDrag, useGravity, isKinematic, constraints);
};

}  // namespace engine
