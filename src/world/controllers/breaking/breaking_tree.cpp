/*
 * Remembers where the parts of a felled tree rest and puts them back, ready to fall again.
 */
#include "world/controllers/breaking/breaking_tree.h"

#include "creatures/creature/part_lists.h"
#include "engine/physics/body.h"

namespace game {

REGISTER(BreakingTree);

void BreakingTree::OnCreate() {
    CollectIfEmpty(parts, Owner());
    for (const Handle<Body>& part : parts) partsLocation.emplace_back(part->Owner());
}

void BreakingTree::ResetTree() {
    for (const PartPosition& rest : partsLocation) rest.Restore();
    for (const Handle<Body>& part : parts) {
        part->SetKinematic(false);
        // A part that was still moving would otherwise carry its old speed and spin into the next
        // fall.
        part->SetVelocity(ZERO);
        part->SetAngularVelocity(ZERO);
    }
}

}  // namespace game
