#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

class EnemyCreature;

struct CreatureWithScale {
    Handle<EnemyCreature> enemyCreature;
    float scale = 0.f;
    float deathParticleScaleMultiply = 0.f;  // 0 leaves the death effect as it is
    int overridenWorth = 0;                  // 0 leaves the worth as it is
    float weight = 1.f;

    RECORD(enemyCreature, scale, deathParticleScaleMultiply, overridenWorth, weight);
};

// Sprinkles rare creatures, such as big prey and chest carriers, over the spawn areas.
class SpawnNewCreaturesComponent : public BaseChunkComponent {
public:
    int maxCountForSpawn = 0;  // in one area
    float spawnChance = 0.f;   // of an area getting any

    bool IsAvailable() const override;
    // A weighted pick, which may be none. Chest carriers are left out when chests are off at the first call.
    const CreatureWithScale* GetCreatureToSpawn();

    void Validate(Faults& faults) const override;

private:
    void WeighCreatures();

    bool isOnlyWithAbTest = false;
    std::vector<CreatureWithScale> creaturesToSpawn;

    std::vector<Handle<EnemyCreature>> allCreaturesForSpawn;  // filled at the first pick
    float fullWeight = 0.f;

    AUTHORED(SpawnNewCreaturesComponent, BaseChunkComponent, isOnlyWithAbTest, creaturesToSpawn, maxCountForSpawn,
             spawnChance);
};

}  // namespace game
