#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"
#include "world/spawning/generation_info.h"

namespace game {

struct WeightedEnemyCreature {
    Handle<EnemyCreature> creature;
    WeightedMaterials materials;
    float weight = 0.f;

    RECORD(creature, materials, weight);
};

// Mixes other kinds of food in with the level's standard one.
class SpawnDifferentCreatureChunkComponent : public BaseChunkComponent {
public:
    // Whether it works even while its remote switch is off.
    bool RewriteAbTestCheck() const { return rewriteAbTestCheck; }
    std::vector<Handle<EnemyCreature>> GetAllCreaturesToSpawn() const;
    std::map<Handle<EnemyCreature>, WeightedMaterials> GetMaterialsByTemplate() const;
    // None when the pick falls on the standard food.
    EnemyCreature* GetRandomEnemyCreatureOrNullInDefaultCreature() const;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    std::vector<WeightedEnemyCreature> additionalCreatures;
    float standardEnemyWeight = 1.f;
    bool rewriteAbTestCheck = false;

    float summaryWeight = 0.f;

    AUTHORED(SpawnDifferentCreatureChunkComponent, BaseChunkComponent, additionalCreatures, standardEnemyWeight,
             rewriteAbTestCheck);
};

}  // namespace game
