/*
 * Passes each request on to all bones and reports their collisions as one event. A flag remembers
 * the current state, so enabling or disabling twice does not touch the bones again and keeps their
 * velocity.
 */
#include "creatures/ragdoll/ragdoll.h"

#include <utility>

#include "creatures/creature/part_lists.h"
#include "creatures/ragdoll/bone.h"

namespace game {

REGISTER(Ragdoll);

void Ragdoll::OnCreate() {
    CollectIfEmpty(bones, Owner());
    // Set to the opposite of the wanted state, or the call below would take itself for a repeat
    // and leave the bones as they were.
    isRagdollEnabled = !isEnableOnStart;
    if (isEnableOnStart) {
        EnableRagdoll();
    } else {
        DisableRagdoll();
    }
    for (const Handle<Bone>& bone : bones) bone->OnCollision.Add(this, [this] { OnCollision.Raise(); });
}

void Ragdoll::EnableRagdoll() {
    if (std::exchange(isRagdollEnabled, true)) return;
    for (const Handle<Bone>& bone : bones) bone->EnableRagdoll();
}

void Ragdoll::DisableRagdoll() {
    if (!std::exchange(isRagdollEnabled, false)) return;
    for (const Handle<Bone>& bone : bones) bone->DisableRagdoll();
}

void Ragdoll::AddForce(Vector3 force) {
    for (const Handle<Bone>& bone : bones) bone->AddForce(force, bone->Owner().Position());
}

void Ragdoll::MovePosition(Vector3 distance) {
    for (const Handle<Bone>& bone : bones) bone->MovePosition(distance);
}

void Ragdoll::SaveStartBonePositions() {
    for (const Handle<Bone>& bone : bones) bone->SaveStartBonePositions();
}

void Ragdoll::ResetBones() {
    for (const Handle<Bone>& bone : bones) bone->ResetBone();
}

}  // namespace game
