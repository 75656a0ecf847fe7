#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

class HealthBar;

// The base of the components that replace the player's health and its bar.
class PlayerHealthChunkComponent : public BaseChunkComponent {
public:
    bool hasHealthBar = false;
    Handle<HealthBar> healthBar;
    Location healthBarLocationOffset;
    int healthCount = 0;

    void Validate(Faults& faults) const override;

    AUTHORED(PlayerHealthChunkComponent, BaseChunkComponent, hasHealthBar, healthBar, healthBarLocationOffset,
             healthCount);
};

}  // namespace game
