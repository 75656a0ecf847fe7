/*
 * Records once how the joint's object stands to the connected body, or to the world without one,
 * and builds the solver's joint on enable. Disabling drops only the solver's joint, so enabling
 * again keeps the first rest pose.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/simulated_joint.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(Joint);

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    RememberRestPose();
    simulation = std::make_unique<SimulatedJoint>(*this, PhysicsWorld::Get().GetDynamics());
}

void Joint::OnDisable() {
    simulation.reset();
}

void Joint::SetAnchor(Vector3 point) {
    // Must come before the change, or the connected anchor would be derived from the new point.
    RememberRestPose();
    anchor = point;
}

Vector3 Joint::ConnectedAnchor() {
    RememberRestPose();
    return connectedAnchor;
}

void Joint::SetConnectedAnchor(Vector3 point) {
    RememberRestPose();
    connectedAnchor = point;
}

// Done on first use, because another component's creation step may ask before this one's has run.
void Joint::RememberRestPose() {
    if (std::exchange(hasRestPose, true)) return;
    // The search starts at the parent, as one from the joint's own object could find the body on
    // it.
    if (!connectedBody && Owner().Parent()) connectedBody = Owner().Parent()->GetComponentInParent<Body>();
    connectedAnchor = Owner().TransformPoint(anchor);
    restRotation = Owner().Rotation();
    if (!connectedBody) return;
    connectedAnchor = connectedBody->Owner().InverseTransformPoint(connectedAnchor);
    restRotation = glm::inverse(connectedBody->Owner().Rotation()) * restRotation;
}

}  // namespace engine
