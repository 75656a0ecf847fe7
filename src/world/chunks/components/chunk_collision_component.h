/*
 * Holds a level's contact rule with its delays, and reports a level whose rule was never chosen.
 */
#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

enum class DamageType { None, DamageBoth, DamageWhoStronger, DamageWhenInArea };

// How contacts between the player and enemies resolve. Times are in seconds.
class ChunkCollisionComponent : public BaseChunkComponent {
public:
    // None is the starting value but not an accepted one: Validate reports it, so a new component
    // needs a rule picked.
    DamageType damageType = DamageType::None;
    float revealPlayerToAiDelay = 0.f;
    float collisionCooldown = 0.f;
    float attackCooldown = 0.f;

    void Validate(Faults& faults) const override {
        faults.Require(damageType != DamageType::None, "damageType None leaves every unmarked enemy uneaten");
    }

    AUTHORED(ChunkCollisionComponent, BaseChunkComponent, damageType, revealPlayerToAiDelay, collisionCooldown,
             attackCooldown);
};

}  // namespace game
