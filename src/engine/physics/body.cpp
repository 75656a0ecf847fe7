/*
 * Gives an object mass, velocity and forces, and keeps its pose in step with the physics world. A
 * SimulatedBody exists only while the body is live and not kinematic, and the force methods do
 * nothing without it. Poses go through BodyMotion, which also picks up writes made straight to the
 * object, while velocities are kept here.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

REGISTER(Body);

Body::Body() = default;
Body::~Body() = default;

void Body::OnEnable() {
    isLive = true;
    SetSimulated(!isKinematic);
}

void Body::OnDisable() {
    isLive = false;
    SetSimulated(false);
    PhysicsWorld::Get().StopTracking(*this);
}

void Body::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    // A body that is not live only stores the flag; OnEnable acts on it later.
    if (isLive) SetSimulated(!kinematic);
}

void Body::SetSimulated(bool simulated) {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (simulated) {
        world.Track(*this);
        simulation = std::make_unique<SimulatedBody>(*this, world.GetDynamics());
    } else {
        // Gathered forces go with the simulation, as they are pushed straight into it. Tracking
        // stays until OnDisable ends it.
        simulation.reset();
        velocity = angularVelocity = ZERO;
    }
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>()) collider->Reconsider();
}

void Body::SetUseGravity(bool use) {
    useGravity = use;
    Wake();
}

void Body::SetConstraints(const BodyConstraints& frozen) {
    constraints = frozen;
    Wake();
}

Vector3 Body::WorldCenterOfMass() {
    // The centre can depend on the colliders, so they are brought up to date first. Without a
    // simulation the set offset counts, or else the object's origin.
    PhysicsWorld::Get().SyncColliders();
    return Position() + Rotation() * (simulation ? simulation->CenterOfMass() : centerOfMass.value_or(ZERO));
}

void Body::SetCenterOfMass(Vector3 offset) {
    centerOfMass = offset;
    if (simulation) simulation->Reshape();
}

Vector3 Body::Position() {
    if (!motion.isTracked) return Owner().Position();
    // A pose written straight to the object is taken over before it is read, so even this getter
    // can wake the body.
    if (motion.AdoptObjectPose()) Wake();
    return motion.Current().position;
}

Quaternion Body::Rotation() {
    if (!motion.isTracked) return Owner().Rotation();
    if (motion.AdoptObjectPose()) Wake();
    return motion.Current().rotation;
}

void Body::SetPosition(Vector3 position) {
    if (position == Position()) return;
    PrepareToMove();
    motion.SetPosition(position, PhysicsWorld::Get().IsStepping());
}

void Body::SetRotation(Quaternion rotation) {
    if (rotation == Rotation()) return;
    PrepareToMove();
    motion.SetRotation(glm::normalize(rotation), PhysicsWorld::Get().IsStepping());
}

void Body::MovePosition(Vector3 position) {
    SetPosition(position);
    // Stamped even when the position is unchanged and SetPosition returned early.
    sweepStep = PhysicsWorld::Get().StepNumber();
}

void Body::MoveRotation(Quaternion rotation) {
    SetRotation(rotation);
    sweepStep = PhysicsWorld::Get().StepNumber();
}

void Body::PrepareToMove() {
    // Kinematic bodies are not tracked on enabling, so one that is moved during a step is tracked
    // here, before its pose changes.
    if (isLive && PhysicsWorld::Get().IsStepping()) PhysicsWorld::Get().Track(*this);
    Wake();
}

void Body::Wake() {
    if (simulation) simulation->Wake();
}

void Body::SetVelocity(Vector3 metresPerSecond) {
    // An unchanged velocity returns early, so setting the same value repeatedly does not wake the
    // body.
    if (isKinematic || velocity == metresPerSecond) return;
    velocity = metresPerSecond;
    Wake();
}

void Body::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (isKinematic || angularVelocity == radiansPerSecond) return;
    angularVelocity = radiansPerSecond;
    Wake();
}

Vector3 Body::ToImpulse(Vector3 force, ForceMode mode) const {
    // With a step of 0.02 s, 10 N becomes 0.2 newton seconds. A velocity change of 3 on a mass of
    // 2 becomes 6.
    if (mode == ForceMode::Force) return force * Time::FixedDelta();
    return mode == ForceMode::Impulse ? force : force * mass;
}

void Body::AddForce(Vector3 force, ForceMode mode) {
    if (simulation) simulation->Push(ToImpulse(force, mode), ZERO);
}

void Body::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!simulation) return;
    const Vector3 impulse = ToImpulse(force, mode);
    simulation->Push(impulse, glm::cross(position - WorldCenterOfMass(), impulse));
}

void Body::AddTorque(Vector3 torque) {
    if (simulation) simulation->Push(ZERO, torque * Time::FixedDelta());
}

void Body::AddExplosionForce(float force, Vector3 center, float radius, ForceMode mode) {
    if (!simulation) return;
    const Vector3 away = WorldCenterOfMass() - center;
    // At 4 m from the centre with a radius of 10 the strength is 0.6; beyond the radius the max
    // holds it at 0. A body exactly at the centre has no direction and is pushed up.
    const float strength = radius > 0 ? std::max(0.f, 1 - glm::length(away) / radius) : 1;
    const Vector3 direction = Normalized(away);
    AddForce((direction == ZERO ? UP : direction) * force * strength, mode);
}

void Body::Validate(Faults& faults) const {
    faults.Require(mass > 0, "mass must be above 0");
    faults.Require(drag >= 0 && angularDrag >= 0, "drag cannot be negative");
}

}  // namespace engine
