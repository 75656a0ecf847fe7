/*
 * Keeps the pieces of a broken rock, remembers where they rest and which were knocked loose, and
 * puts them back for the next use. Bodies and colliders are parallel lists, matched by index.
 */
#include "world/controllers/breaking/breaking_rock.h"

#include "creatures/creature/part_lists.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/effects/pooled_effect.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game {

REGISTER(BreakingRock);

void BreakingRock::OnCreate() {
    CollectIfEmpty(breakingBodies, Owner());
    CollectIfEmpty(breakingColliders, Owner());
    // Taken at creation, while the pieces still stand where they were authored.
    for (const Handle<Body>& piece : breakingBodies) rockPartPositions.emplace_back(piece->Owner());
}

bool BreakingRock::IsTriggeredCollider(Collider& collider) const {
    return std::find(triggeredColliders.begin(), triggeredColliders.end(), &collider) != triggeredColliders.end();
}

void BreakingRock::TriggerCollider(Collider& collider) {
    // The test keeps a piece from being listed twice.
    if (!IsTriggeredCollider(collider)) triggeredColliders.emplace_back(collider);
}

void BreakingRock::ResetRocks() {
    triggeredColliders.clear();
    for (const Handle<Collider>& collider : breakingColliders) {
        collider->SetEnabled(true);
        collider->SetTrigger(false);
    }
    for (const Handle<Body>& body : breakingBodies) {
        body->SetKinematic(true);
        body->SetUseGravity(true);
    }
    // Comes after the bodies are kinematic, so physics no longer moves the pieces that are put
    // back.
    for (const PartPosition& rest : rockPartPositions) rest.Restore();
}

void BreakingRock::PlayEffect(Vector3 position) const {
    if (!BreakEffectTemplate()) return;
    PlayPooledEffect(BreakEffectTemplate(), breakEffectGenerationInfo.parent, position,
                     breakEffectGenerationInfo.delay);
}

void BreakingRock::Validate(Faults& faults) const {
    const auto countOf = [this]<class T>(const std::vector<Handle<T>>& listed) {
        // An empty list counts all children, inactive ones too, to match what OnCreate() will
        // collect.
        return listed.empty() ? Owner().GetComponentsInChildren<T>(Include::Inactive).size() : listed.size();
    };
    // Five bodies with four colliders would leave the index of one body without a partner.
    faults.Require(countOf(breakingBodies) == countOf(breakingColliders), "each piece needs one body and one collider");
}

}  // namespace game
