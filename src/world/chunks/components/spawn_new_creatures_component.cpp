/*
 * Picks rare creatures by weight. The weights are summed at the first pick, not at creation, and
 * that is also when chest carriers lose theirs if chests are off; later picks reuse the result.
 */
#include "world/chunks/components/spawn_new_creatures_component.h"

#include "core/config/ab_test_controller.h"
#include "creatures/enemy/enemy_creature.h"

namespace game {

REGISTER(SpawnNewCreaturesComponent);

bool SpawnNewCreaturesComponent::IsAvailable() const {
    return !isOnlyWithAbTest || AbTestController::IsNewDynamicOnNewLevelsAvailable();
}

const CreatureWithScale* SpawnNewCreaturesComponent::GetCreatureToSpawn() {
    if (allCreaturesForSpawn.empty()) WeighCreatures();
    float draw = Random::Range(0.f, fullWeight);
    for (const CreatureWithScale& entry : creaturesToSpawn) {
        // With weights 1 and 3, a draw of 2.5 passes the first entry, becomes 1.5 and stops at the
        // second. The strict comparison keeps an entry of weight 0 from being picked.
        if (draw < entry.weight) return &entry;
        draw -= entry.weight;
    }
    return nullptr;
}

void SpawnNewCreaturesComponent::WeighCreatures() {
    fullWeight = 0.f;
    for (CreatureWithScale& entry : creaturesToSpawn) {
        allCreaturesForSpawn.push_back(entry.enemyCreature);
        // The weight is overwritten in the component itself, so turning chests on later does not
        // bring the carrier back.
        if (entry.enemyCreature->ShouldSpawnChest() && !AbTestController::AreChestsEnabled()) entry.weight = 0.f;
        fullWeight += entry.weight;
    }
}

void SpawnNewCreaturesComponent::Validate(Faults& faults) const {
    faults.Require(maxCountForSpawn >= 1, "maxCountForSpawn must be at least 1");
    for (const CreatureWithScale& entry : creaturesToSpawn) {
        faults.Require(entry.enemyCreature && entry.scale > 0.f, "each creature to spawn needs a template and a scale");
    }
}

}  // namespace game
