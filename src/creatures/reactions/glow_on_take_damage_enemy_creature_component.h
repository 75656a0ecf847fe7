/*
 * Holds the look of an enemy's damage flash and the state that paces it. Each material slot uses
 * the common settings or its own, and one health value and one time limit govern all slots
 * together.
 */
#pragma once

#include "core/game.h"
#include "creatures/reactions/base_enemy_creature_component.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

class Creature;
class EnemyCreature;

struct GlowInfo {
    AnimationInfo takeDamageGlowAnimationInfo;  // of one way
    float targetRimValue = 0.f;
    Color targetColor;
    int recycleCount = 0;

    RECORD(takeDamageGlowAnimationInfo, targetRimValue, targetColor, recycleCount);
};

// One material slot that glows.
struct GlowMaterialsInfo {
    Handle<Renderer> renderer;
    int material = 0;
    // When set, rewritedGlowInfo replaces the default as a whole, timing and curve included, so it
    // must be filled in completely.
    bool isNeedRewriteGlowInfo = false;
    GlowInfo rewritedGlowInfo;

    RECORD(renderer, material, isNeedRewriteGlowInfo, rewritedGlowInfo);
};

// Flashes the enemy's rim when it loses health.
class GlowOnTakeDamageEnemyCreatureComponent : public BaseEnemyCreatureComponent {
public:
    void Initialize(EnemyCreature& enemy) override;
    void CreatureAttacked() override;

private:
    void Glow(const GlowMaterialsInfo& slot);

    std::vector<GlowMaterialsInfo> takeDamageGlowMaterialsInfo;
    GlowInfo takeDamageDefaultGlowInfo;
    float takeDamageGlowDelay = 0.f;  // least seconds between two glows

    Handle<Creature> creature;
    // The health at the last glow, or the maximum at the start of a life, so it can lag behind the
    // creature's.
    int currentHealth = 0;
    // Compared with Time::Now(), and not reset when a new life begins.
    float nextGlowTime = 0.f;
    // Only its address matters, as the id of the pulses.
    Object glowAnimationId;

    AUTHORED(GlowOnTakeDamageEnemyCreatureComponent, BaseEnemyCreatureComponent, takeDamageGlowMaterialsInfo,
             takeDamageDefaultGlowInfo, takeDamageGlowDelay);
};

}  // namespace game
