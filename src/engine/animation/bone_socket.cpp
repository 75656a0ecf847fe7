/*
 * Keeps an object and a bone of a model together, and decides each frame which of them leads.
 * Creation finds the model, the bone and the body; the start then links each socket with a body to
 * the nearest such socket further up the skeleton. FollowBone places the object from the bone's
 * skin matrix, and DriveBone solves the same relation backwards for the bone's pose.
 */
#include "engine/animation/bone_socket.h"

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Matrix columns 2 and 1 are where the skin takes the z and y axes.
Quaternion TurnOfSkin(const Matrix4& skin) {
    return LookRotation(Vector3(skin[2]), Vector3(skin[1]));
}

}  // namespace

REGISTER(BoneSocket);

void BoneSocket::Validate(Faults& faults) const {
    const ModelRenderer* renderer = FindModel();
    faults.Require(renderer && renderer->Data().FindBone(bone) >= 0, fmt::format("the model has no bone \"{}\"", bone));
}

// The search begins at the parent, so a model on the socket's own object is not picked.
ModelRenderer* BoneSocket::FindModel() const {
    if (model) return model;
    return Owner().Parent() ? Owner().Parent()->GetComponentInParent<ModelRenderer>() : nullptr;
}

void BoneSocket::OnCreate() {
    model = FindModel();
    boneIndex = model ? model->Data().FindBone(bone) : -1;
    body = Owner().GetComponent<Body>();
    if (boneIndex >= 0) FollowBone();
}

// This reads what the other sockets found in OnCreate, so it cannot be done there.
void BoneSocket::OnStart() {
    if (!body || boneIndex < 0) return;
    const std::vector<BoneSocket*> sockets = model->Owner().GetComponentsInChildren<BoneSocket>();
    const std::vector<ModelBone>& bones = model->Data().bones;
    for (int above = bones[boneIndex].parent; above >= 0 && !socketAbove; above = bones[above].parent) {
        for (BoneSocket* socket : sockets) {
            if (socket->model == model && socket->boneIndex == above && socket->body) socketAbove = socket;
        }
    }
}

void BoneSocket::OnLateUpdate() {
    if (!model || !model->IsVisible() || boneIndex < 0 || boneIndex >= std::ssize(model->Data().bones)) return;
    IsDriving() ? DriveBone() : FollowBone();
}

bool BoneSocket::IsDriving() const {
    return body && !body->IsKinematic();
}

Vector3 BoneSocket::RestPosition() const {
    return model->Data().bones[boneIndex].pivot + offset;
}

void BoneSocket::FollowBone() {
    const Matrix4& skin = model->SkinMatrix(boneIndex);
    const SceneObject& space = model->Owner();
    Owner().SetPositionAndRotation(space.TransformPoint(TransformPoint(skin, RestPosition())),
                                   space.Rotation() * TurnOfSkin(skin) * rotation);
}

// A bone is posed relative to its parent, so the bones above go first.
void BoneSocket::DriveBone() {
    // The parent's skin matrix read below has to include this frame's pose of the bones above.
    if (socketAbove && socketAbove->IsDriving()) socketAbove->DriveBone();
    const ModelBone& joint = model->Data().bones[boneIndex];
    const Matrix4 parentSkin = model->SkinMatrix(joint.parent);
    // A parent scaled to nothing has no inverse, so the bone keeps its pose.
    if (glm::determinant(parentSkin) == 0.f) return;

    const SceneObject& space = model->Owner();
    const Quaternion turn = Inverse(space.Rotation() * TurnOfSkin(parentSkin)) * Owner().Rotation() * Inverse(rotation);
    const Vector3 position = TransformPoint(glm::inverse(parentSkin), space.InverseTransformPoint(Owner().Position()));
    // Takes out what FollowBone adds. With pivot (0, 1, 0), offset (0, 0, 0.5), no turn and
    // position (0, 1.2, 0.5), the bone moves by (0, 0.2, 0).
    model->EditPose()[boneIndex] = {position - joint.pivot - turn * offset, turn};
}

}  // namespace engine
