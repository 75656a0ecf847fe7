#pragma once

#include "core/game.h"

namespace engine {
class Body;
class Collider;
struct Collision;
}  // namespace engine

namespace game {

enum class BoneType {
    Pelvis,
    Head,
    MiddleSpine,
    LeftArm,
    LeftElbow,
    RightArm,
    RightElbow,
    LeftHips,
    leftKnee,
    RightHips,
    RightKnee,
};

// One limb of a ragdoll: the body and the collider on its object, and the pose to which it returns.
class Bone : public Component {
public:
    Event<> OnCollision;

    void InitializeBone();
    void EnableRagdoll();
    void DisableRagdoll();
    void AddForce(Vector3 force, Vector3 position);
    void MovePosition(Vector3 distance);
    void SaveStartBonePositions();
    void ResetBone();

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision&) override { OnCollision.Raise(); }
    void SetSimulated(bool isSimulated);

    BoneType boneType = BoneType::Pelvis;
    bool isNeedSaveLocation = false;

    Handle<Collider> mainCollider;
    Handle<Body> mainRigidbody;
    Vector3 startLocalPosition;
    Vector3 startLocalEulerAngles;
    Vector3 centerOfMass;  // along the body's own axes

    AUTHORED(Bone, Component, boneType, isNeedSaveLocation);
};

}  // namespace game
