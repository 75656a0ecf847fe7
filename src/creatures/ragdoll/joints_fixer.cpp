/*
 * Copies both anchors of each joint and writes them back by index, so `joints` must keep its order
 * between SaveJoints and LoadJoints.
 */
#include "creatures/ragdoll/joints_fixer.h"

#include "engine/physics/joint.h"

namespace game {

void JointsFixer::SaveJoints() {
    connectedAnchor.clear();
    anchor.clear();
    for (const Handle<Joint>& joint : joints) {
        connectedAnchor.push_back(joint->ConnectedAnchor());
        anchor.push_back(joint->Anchor());
    }
}

void JointsFixer::LoadJoints() const {
    // Before the first save the list is empty and no joint changes.
    for (size_t i = 0; i < anchor.size(); ++i) {
        joints[i]->SetConnectedAnchor(connectedAnchor[i]);
        joints[i]->SetAnchor(anchor[i]);
    }
}

}  // namespace game
