#pragma once

#include "core/game.h"

namespace engine {
class Joint;
}  // namespace engine

namespace game {

// Remembers the anchors of a ragdoll's joints, to put them right after it was scaled or thrown about.
struct JointsFixer {
    std::vector<Handle<Joint>> joints;
    std::vector<Vector3> connectedAnchor;
    std::vector<Vector3> anchor;

    void SaveJoints();
    void LoadJoints() const;

    RECORD(joints);
};

}  // namespace game
