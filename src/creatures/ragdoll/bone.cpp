/*
 * Switches one limb between following its animation and being moved by the physics, and restores
 * its saved pose. The body and collider are looked up on first need, as a ragdoll may reach a bone
 * before its OnCreate. ResetBone relies on an earlier SaveStartBonePositions, which also fetches
 * the body.
 */
#include "creatures/ragdoll/bone.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game {

REGISTER(Bone);

void Bone::OnCreate() {
    InitializeBone();
    if (isNeedSaveLocation) SaveStartBonePositions();
}

void Bone::InitializeBone() {
    if (mainRigidbody) return;
    mainCollider = Owner().GetComponent<Collider>();
    mainRigidbody = Owner().GetComponent<Body>();
}

void Bone::EnableRagdoll() {
    SetSimulated(true);
    mainRigidbody->SetVelocity(ZERO);
}

void Bone::DisableRagdoll() {
    SetSimulated(false);
}

void Bone::SetSimulated(bool isSimulated) {
    InitializeBone();
    // Body and collider change together: a limb at rest is kinematic, weightless and touches
    // nothing.
    mainRigidbody->SetKinematic(!isSimulated);
    mainRigidbody->SetUseGravity(isSimulated);
    mainCollider->SetEnabled(isSimulated);
}

void Bone::AddForce(Vector3 force, Vector3 position) {
    mainRigidbody->AddForceAtPosition(force, position);
}

void Bone::MovePosition(Vector3 distance) {
    mainRigidbody->MovePosition(mainRigidbody->Position() + distance);
}

void Bone::SaveStartBonePositions() {
    InitializeBone();
    startLocalPosition = Owner().LocalPosition();
    startLocalEulerAngles = Owner().LocalEulerAngles();
    // The offset is measured in world axes, so the inverse rotation turns it into the body's own
    // axes, where it holds for every later pose.
    centerOfMass =
        Inverse(mainRigidbody->Rotation()) * (mainRigidbody->WorldCenterOfMass() - mainRigidbody->Position());
}

void Bone::ResetBone() {
    Owner().SetLocalPosition(startLocalPosition);
    Owner().SetLocalEulerAngles(startLocalEulerAngles);
    // Leftover motion would carry the limb out of the restored pose.
    mainRigidbody->SetVelocity(ZERO);
    mainRigidbody->SetAngularVelocity(ZERO);
    mainRigidbody->SetCenterOfMass(centerOfMass);
}

void Bone::Validate(Faults& faults) const {
    faults.Require(Owner().GetComponent<Body>() && Owner().GetComponent<Collider>(),
                   "a Bone needs a Body and a collider");
}

}  // namespace game
