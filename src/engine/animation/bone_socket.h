#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class Body;
class ModelRenderer;

// Ties its object to one bone of a model. The object follows the bone, so that it can hold a spear or mark a mouth.
// While the object has a Body that is not kinematic, the bone follows the object instead, which makes a ragdoll.
class BoneSocket : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER - 1;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    ModelRenderer* FindModel() const;
    bool IsDriving() const;
    Vector3 RestPosition() const;
    void FollowBone();
    void DriveBone();

    std::string bone;
    Vector3 offset;               // from the bone's pivot, in the model's space at rest
    Quaternion rotation;          // of the object at rest
    Handle<ModelRenderer> model;  // by default the nearest above

    int boneIndex = -1;
    Handle<Body> body;
    Handle<BoneSocket> socketAbove;  // with a body, on the nearest ancestor of the bone

    AUTHORED(BoneSocket, Component, bone, offset, rotation, model);
};

}  // namespace engine
