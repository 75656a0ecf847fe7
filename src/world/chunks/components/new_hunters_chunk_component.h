#pragma once

#include "core/game.h"
#include "world/chunks/components/player_health_chunk_component.h"

namespace game {

class EnemyCreature;

// Adds hunters to the level and gives the player the health to meet them, while its remote switch is on.
class NewHuntersChunkComponent : public PlayerHealthChunkComponent {
public:
    Handle<EnemyCreature> hunterTemplate;
    float spawnChance = 0.f;

    AUTHORED(NewHuntersChunkComponent, PlayerHealthChunkComponent, hunterTemplate, spawnChance);
};

}  // namespace game
