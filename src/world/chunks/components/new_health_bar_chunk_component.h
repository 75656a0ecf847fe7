#pragma once

#include "core/game.h"
#include "world/chunks/components/player_health_chunk_component.h"

namespace game {

// Gives the player other health, while its remote switch is on.
class NewHealthBarChunkComponent : public PlayerHealthChunkComponent {
    AUTHORED(NewHealthBarChunkComponent, PlayerHealthChunkComponent);
};

}  // namespace game
