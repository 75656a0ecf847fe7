/*
 * Picks by weight between the level's standard food and additional creatures. The total weight is
 * summed at creation, and picks made before that would see a total of 0.
 */
#include "world/chunks/components/spawn_different_creature_chunk_component.h"

#include "creatures/enemy/enemy_creature.h"

namespace game {

REGISTER(SpawnDifferentCreatureChunkComponent);

void SpawnDifferentCreatureChunkComponent::OnCreate() {
    summaryWeight = standardEnemyWeight;
    for (const WeightedEnemyCreature& entry : additionalCreatures) summaryWeight += entry.weight;
}

std::vector<Handle<EnemyCreature>> SpawnDifferentCreatureChunkComponent::GetAllCreaturesToSpawn() const {
    std::vector<Handle<EnemyCreature>> templates;
    for (const WeightedEnemyCreature& entry : additionalCreatures) templates.push_back(entry.creature);
    return templates;
}

std::map<Handle<EnemyCreature>, WeightedMaterials> SpawnDifferentCreatureChunkComponent::GetMaterialsByTemplate()
    const {
    std::map<Handle<EnemyCreature>, WeightedMaterials> materials;
    // If a template is listed twice, emplace keeps the materials of its first entry.
    for (const WeightedEnemyCreature& entry : additionalCreatures) materials.emplace(entry.creature, entry.materials);
    return materials;
}

// The standard food takes the first stretch of the total. With a standard weight of 1 and
// additional weights of 2 and 1 the total is 4: a random value of 0.5 gives 2 - 1 = 1, and taking
// off 2 passes zero, so the first additional creature is picked.
EnemyCreature* SpawnDifferentCreatureChunkComponent::GetRandomEnemyCreatureOrNullInDefaultCreature() const {
    float draw = Random::Value() * summaryWeight - standardEnemyWeight;
    if (draw <= 0.f) return nullptr;
    for (const WeightedEnemyCreature& entry : additionalCreatures) {
        draw -= entry.weight;
        if (draw <= 0.f) return entry.creature;
    }
    // Reached when rounding leaves a little of the draw over, or when the list is empty.
    return nullptr;
}

void SpawnDifferentCreatureChunkComponent::Validate(Faults& faults) const {
    for (const WeightedEnemyCreature& entry : additionalCreatures) {
        faults.Require(entry.creature && entry.weight > 0.f, "each additional creature needs a template and a weight");
    }
}

}  // namespace game
