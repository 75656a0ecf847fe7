/*
 * Pulses the rim of the listed materials when a hit has lowered the enemy's health. Initialize
 * must come first, as it supplies the creature and the health to compare with.
 */
#include "creatures/reactions/glow_on_take_damage_enemy_creature_component.h"

#include "creatures/creature/creature.h"
#include "creatures/effects/rim_look.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(GlowOnTakeDamageEnemyCreatureComponent);

void GlowOnTakeDamageEnemyCreatureComponent::Initialize(EnemyCreature& enemy) {
    creature = enemy.GetCreature();
    currentHealth = creature->MaxHealth();
    Tweens::Complete(&glowAnimationId);
}

void GlowOnTakeDamageEnemyCreatureComponent::CreatureAttacked() {
    // A hit within the delay leaves the stored health alone, so the next hit after it is still
    // measured from the last glow.
    if (currentHealth <= 0 || creature->Health() >= currentHealth || Time::Now() < nextGlowTime) return;
    currentHealth = creature->Health();
    nextGlowTime = Time::Now() + takeDamageGlowDelay;
    // Finishes pulses that still run before new ones start on the same materials.
    Tweens::Complete(&glowAnimationId);
    for (const GlowMaterialsInfo& slot : takeDamageGlowMaterialsInfo) Glow(slot);
}

void GlowOnTakeDamageEnemyCreatureComponent::Glow(const GlowMaterialsInfo& slot) {
    const GlowInfo& glow = slot.isNeedRewriteGlowInfo ? slot.rewritedGlowInfo : takeDamageDefaultGlowInfo;
    const AnimationInfo& timing = glow.takeDamageGlowAnimationInfo;
    // The shared id lets one Complete call end the pulses of all slots.
    PulseRim(*slot.renderer, slot.material, {glow.targetRimValue, glow.targetColor}, timing.duration, glow.recycleCount)
        .Ease(timing.curve)
        .Id(&glowAnimationId);
}

}  // namespace game
