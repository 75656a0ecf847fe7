/*
 * Joins a body's colliders into one Bullet compound and converts between the body's origin, which
 * the engine places, and its centre of mass, which Bullet moves. Changes to the parts only raise
 * flags, and UpdateShape rebuilds when they prove real. It has to run before HandOver, which needs
 * the current centre and mass. Pushes gather until HandOver turns them into velocity, and TakeBack
 * returns the solver's result to the body.
 */
#include "engine/physics/simulation/simulated_body.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float RESTING_SPEED = 0.1f;
constexpr float RESTING_SPIN = 0.2f;
constexpr float FASTEST_SPIN = 12;  // radians a second; thin limbs whirl without a limit
constexpr float SHIFT_TOLERANCE = 2e-3f;
constexpr float LIGHTEST_MASS = 1e-4f;

btVector3 FreeAxes(bool frozenX, bool frozenY, bool frozenZ) {
    return {frozenX ? 0.f : 1.f, frozenY ? 0.f : 1.f, frozenZ ? 0.f : 1.f};
}

}  // namespace

SimulatedBody::SimulatedBody(Body& body, Dynamics& dynamics) : body(body), dynamics(dynamics) {
    rigid.setUserPointer(this);
    // HandOver adds gravity to the velocity itself, so the world's own must not be added on top.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(RESTING_SPEED, RESTING_SPIN);
    rigid.setWorldTransform(ToBullet(body.Position(), body.Rotation()));
    dynamics.Add(*this);
}

SimulatedBody::~SimulatedBody() {
    dynamics.Remove(*this);
    for (const Part& part : parts) part.proxy->partOf = nullptr;
}

void SimulatedBody::AddPart(ColliderProxy& proxy) {
    proxy.partOf = this;
    parts.push_back({&proxy, btTransform::getIdentity()});
    Reshape();
}

void SimulatedBody::RemovePart(ColliderProxy& proxy) {
    proxy.partOf = nullptr;
    std::erase_if(parts, [&](const Part& part) { return part.proxy == &proxy; });
    // The compound holds a plain pointer to the removed collider's shape, so it is emptied at once
    // instead of waiting for the next UpdateShape.
    ClearShape();
    Reshape();
}

void SimulatedBody::Reshape() {
    isShapeStale = true;
    Wake();
}

Vector3 SimulatedBody::CenterOfMass() {
    UpdateShape();
    return centerOfMass;
}

void SimulatedBody::Push(Vector3 impulse, Vector3 angularImpulse) {
    // A push of nothing must not wake a resting body.
    if (impulse == ZERO && angularImpulse == ZERO) return;
    gatheredImpulse += impulse;
    gatheredAngularImpulse += angularImpulse;
    Wake();
}

btTransform SimulatedBody::OffsetOf(const Part& part) const {
    btTransform offset =
        ToBullet(body.Owner().Position(), body.Owner().Rotation()).inverseTimes(part.proxy->volume.Pose());
    // A sphere's volume is given a new origin but never a new rotation. Seen from a turning body
    // it would seem to turn the other way, and the shape would be rebuilt for nothing.
    if (part.proxy->volume.IsSphere()) offset.setBasis(btMatrix3x3::getIdentity());
    return offset;
}

bool SimulatedBody::HasShifted(const Part& part) const {
    const btTransform offset = OffsetOf(part);
    const auto hasTurned = [&](int axis) {
        return offset.getBasis().getColumn(axis).distance(part.offset.getBasis().getColumn(axis)) > SHIFT_TOLERANCE;
    };
    const bool isRound = part.proxy->volume.Shape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    // Two axes settle a rotation, so the third is not compared. A capsule is round about its y
    // axis and its roll means nothing, so only that axis counts. The tolerance allows a turn of
    // about 0.1 degrees.
    return part.shapeVersion != part.proxy->volume.ShapeVersion() ||
           offset.getOrigin().distance(part.offset.getOrigin()) > SHIFT_TOLERANCE || hasTurned(1) ||
           (!isRound && hasTurned(0));
}

void SimulatedBody::UpdateShape() {
    // Parts also move whenever the whole body does, so a notice of movement is only a reason to
    // compare offsets, not to rebuild.
    if (std::exchange(havePartsMoved, false) && !isShapeStale) {
        isShapeStale = std::ranges::any_of(parts, [this](const Part& part) { return HasShifted(part); });
    }
    if (std::exchange(isShapeStale, false)) BuildShape();
}

void SimulatedBody::ClearShape() {
    dynamics.ForgetContacts(rigid);
    while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
}

void SimulatedBody::BuildShape() {
    ClearShape();
    Vector3 middle(0);
    for (Part& part : parts) {
        part.offset = OffsetOf(part);
        part.shapeVersion = part.proxy->volume.ShapeVersion();
        // This is the plain average of the part origins, whatever their sizes: parts at x = 0 and
        // x = 1 give 0.5. Without parts the centre stays at the body's origin.
        middle += FromBullet(part.offset.getOrigin()) / static_cast<float>(parts.size());
    }
    centerOfMass = body.centerOfMass.value_or(middle);
    for (const Part& part : parts) {
        // Bullet takes a shape's origin as its centre of mass, so the parts are shifted by it.
        // With the centre at 0.5, parts at 0 and 1 go to -0.5 and 0.5.
        const btTransform fromCenter(part.offset.getBasis(), part.offset.getOrigin() - ToBullet(centerOfMass));
        shape.addChildShape(fromCenter, part.proxy->volume.Shape());
    }
    shape.recalculateLocalAabb();

    // Bullet treats a mass of 0 as immovable, hence the lower bound.
    const float mass = std::max(body.mass, LIGHTEST_MASS);
    btVector3 inertia(mass, mass, mass);
    if (!parts.empty()) shape.calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    Wake();
}

// Gravity and drag are applied here, so that a steady force and a drag settle at the speed that authors expect.
void SimulatedBody::HandOver(float seconds, Vector3 gravity) {
    wasAwake = IsAwake();
    if (!wasAwake) return;
    const BodyMotion::Pose& pose = body.motion.Current();
    // This also renews the world inertia tensor that the angular impulse is multiplied by below,
    // so it has to come first.
    rigid.setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * centerOfMass, pose.rotation));

    const BodyConstraints& frozen = body.constraints;
    rigid.setLinearFactor(FreeAxes(frozen.positionX, frozen.positionY, frozen.positionZ));
    rigid.setAngularFactor(FreeAxes(frozen.rotationX, frozen.rotationY, frozen.rotationZ));

    Vector3 velocity = body.velocity + std::exchange(gatheredImpulse, ZERO) * rigid.getInvMass();
    if (body.useGravity) velocity += gravity * seconds;
    // With a drag of 5 and a step of 0.02 the factor is 0.9. A drag above 50 would make it
    // negative and reverse the motion, so it stops at 0.
    rigid.setLinearVelocity(ToBullet(velocity) * rigid.getLinearFactor() * std::max(0.f, 1 - body.drag * seconds));

    btVector3 spin = ToBullet(body.angularVelocity) +
                     rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(gatheredAngularImpulse, ZERO));
    spin *= rigid.getAngularFactor() * std::max(0.f, 1 - body.angularDrag * seconds);
    if (spin.length() > FASTEST_SPIN) spin *= FASTEST_SPIN / spin.length();
    rigid.setAngularVelocity(spin);
}

void SimulatedBody::TakeBack() {
    // A body that fell asleep during the step still has its last movement to fetch, and one that
    // was woken during it has moved too. Only a body asleep at both ends is skipped.
    if (!wasAwake && !IsAwake()) return;
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());
    const Quaternion rotation = FromBullet(rigid.getOrientation());
    Vector3 position = FromBullet(rigid.getCenterOfMassPosition()) - rotation * centerOfMass;
    const bool staysUpright = body.constraints.rotationX && body.constraints.rotationZ;
    // Bullet holds the centre of mass, and tilting about that can rightly raise or lower the
    // origin. A body that cannot tilt keeps its height exactly, without rounding errors from the
    // conversion.
    if (body.constraints.positionY && staysUpright) position.y = body.motion.Current().position.y;
    body.motion.MoveTo({position, rotation});
}

}  // namespace engine
