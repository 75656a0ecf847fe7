/*
 * Keeps a cone-twist constraint in Bullet for a joint, made when first needed and replaced when
 * its pair of rigid bodies changes. HandOver renews the constraint's frames from the objects'
 * poses, and has to follow the handing over of the bodies, whose transforms it measures against.
 * LetGoOf must be called before a rigid body goes away, since the constraint refers to it.
 */
#include "engine/physics/simulation/simulated_joint.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The connected body is A and the joint's own is B. The peg has mass 0 and stays at the world's
// origin, so a frame relative to it is a world frame. The identity frames only fill in until
// HandOver sets real ones.
SimulatedJoint::Link::Link(btRigidBody* own, btRigidBody* connected)
    : constraint(connected ? *connected : peg, own ? *own : peg, btTransform::getIdentity(),
                 btTransform::getIdentity()) {}

SimulatedJoint::SimulatedJoint(Joint& joint, Dynamics& dynamics)
    : joint(joint), dynamics(dynamics), body(joint.Owner().GetComponent<Body>()) {
    if (body) body->jointedTo = joint.connectedBody;
    dynamics.Add(*this);
}

SimulatedJoint::~SimulatedJoint() {
    Release();
    if (body) body->jointedTo = nullptr;
    dynamics.Remove(*this);
}

btRigidBody* SimulatedJoint::RigidOf(Handle<Body> body) {
    return body && body->simulation ? &body->simulation->Rigid() : nullptr;
}

void SimulatedJoint::HandOver() {
    btRigidBody* own = RigidOf(body);
    btRigidBody* connected = RigidOf(joint.connectedBody);
    if (!own && !connected) return;
    // This catches a link made with the peg while one body was out of the solver, once both are in
    // it.
    if (link && own && connected &&
        (&link->constraint.getRigidBodyA() != connected || &link->constraint.getRigidBodyB() != own)) {
        Release();
    }
    if (!link) {
        link = std::make_unique<Link>(own, connected);
        // Limits are read only when a link is made, so later changes wait for the next link.
        const float swing = glm::radians(joint.swingLimit);
        link->constraint.setLimit(swing, swing, glm::radians(joint.twistLimit));
        dynamics.Solver().addConstraint(&link->constraint);
    }

    // The constraint twists about the x axis of its frames, so x is turned onto the joint's axis.
    const Quaternion alongAxis = FromBullet(shortestArcQuat({1, 0, 0}, ToBullet(Normalized(joint.axis))).normalized());
    const SceneObject& object = joint.Owner();
    const btTransform ownFrame = ToBullet(object.TransformPoint(joint.anchor), object.Rotation() * alongAxis);
    btTransform connectedFrame = ToBullet(joint.connectedAnchor, joint.restRotation * alongAxis);
    if (joint.connectedBody) {
        const SceneObject& other = joint.connectedBody->Owner();
        // The two frames line up when the object's rotation equals the other's times restRotation,
        // which makes that the pose from which swing and twist are measured.
        connectedFrame =
            ToBullet(other.TransformPoint(joint.connectedAnchor), other.Rotation() * joint.restRotation * alongAxis);
    }
    btConeTwistConstraint& constraint = link->constraint;
    // A rigid body's origin is its centre of mass, which moves when its shape is rebuilt. Renewing
    // the frames keeps the anchors in place on the objects.
    constraint.setFrames(constraint.getRigidBodyA().getWorldTransform().inverseTimes(connectedFrame),
                         constraint.getRigidBodyB().getWorldTransform().inverseTimes(ownFrame));
}

void SimulatedJoint::LetGoOf(const btRigidBody& rigid) {
    if (link && (&link->constraint.getRigidBodyA() == &rigid || &link->constraint.getRigidBodyB() == &rigid)) Release();
}

void SimulatedJoint::Release() {
    if (!link) return;
    dynamics.Solver().removeConstraint(&link->constraint);
    link.reset();
}

}  // namespace engine
