#pragma once

#include "core/game.h"

namespace game {

class Bone;

// Hands a creature's bones to the physics, and takes them back.
class Ragdoll : public Component {
public:
    // One of the bones hit something.
    Event<> OnCollision;

    void EnableRagdoll();
    void DisableRagdoll();
    bool IsRagdollEnabled() const { return isRagdollEnabled; }
    // Every bone gets the whole force.
    void AddForce(Vector3 force);
    void MovePosition(Vector3 distance);
    void SaveStartBonePositions();
    void ResetBones();

private:
    void OnCreate() override;

    std::vector<Handle<Bone>> bones;  // none: all below
    bool isEnableOnStart = false;

    bool isRagdollEnabled = false;

    AUTHORED(Ragdoll, Component, bones, isEnableOnStart);
};

}  // namespace game
