/*
 * Plays an effect at points on a tree when their sway carries them far enough from rest height.
 * UpdateController drives it: far from the player, or without a marked creature, it ends the
 * visit, while the first near update draws fresh timers and then ticks the points. Shedding also
 * needs the joystick event to report steering and the rest heights to have been recorded, which
 * happens a moment after enabling.
 */
#include "world/controllers/zones/spawn_particle_on_tree.h"

#include "core/extensions/extensions.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/markers/spawn_particle_on_trees_creature_type.h"
#include "creatures/player/player.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"

namespace game {

REGISTER(SpawnParticleOnTree);

// The points are measured once their animation has put them in place.
void SpawnParticleOnTree::OnEnable() {
    // Drops a measurement still pending from an earlier enable, so that one delayed call at a time
    // is waiting.
    Tweens::Kill(this);
    Tweens::After(this, START_POSITION_DELAY_DETECT, [this] { RecordRestHeights(); });
}

void SpawnParticleOnTree::Initialize(Player& player) {
    BaseGroundController::Initialize(player);
    isNeedSpawnParticle = player.GetCreature().TryGetCreatureType<SpawnParticleOnTreesCreatureType>() != nullptr;
    if (isNeedSpawnParticle) GameWindow::OnJoystick.Add(this, &SpawnParticleOnTree::GameWindow_OnJoystick);
}

void SpawnParticleOnTree::UpdateController(Vector3 playerHeadPosition) {
    const float radius = defaultParticleSpawnInfo.triggerRadius;
    // Squares are compared to avoid a root, and height is left out: with a radius of 3, a ground
    // offset of (2, 2) gives 8 <= 9 and is near.
    const bool isNear = SqrLength(Extensions::OnGround(playerHeadPosition - Owner().Position())) <= radius * radius;
    if (!isNeedSpawnParticle || !isNear) return StopParticleSpawn();
    // The flag also marks that the visit has begun, so the timers are drawn once per approach.
    // Drawn every update, they would restart before any delay ran out.
    if (!canSpawnParticles) StartParticleSpawn();
    for (ParticleSpawnPoint& point : defaultParticleSpawnInfo.spawnParticlePoints) Shed(point);
}

void SpawnParticleOnTree::RecordRestHeights() {
    for (ParticleSpawnPoint& point : defaultParticleSpawnInfo.spawnParticlePoints) point.restHeight = HeightOf(point);
}

float SpawnParticleOnTree::HeightOf(const ParticleSpawnPoint& point) const {
    return point.point->Position().y - Owner().Position().y;
}

void SpawnParticleOnTree::StartParticleSpawn() {
    canSpawnParticles = true;
    for (ParticleSpawnPoint& point : defaultParticleSpawnInfo.spawnParticlePoints) {
        point.spawnCount = defaultParticleSpawnInfo.maxParticleSpawnCount.RandomValue();
        point.time = 0.f;
        point.delay = defaultParticleSpawnInfo.delayBetweenSpawnEffect.RandomValue();
    }
}

void SpawnParticleOnTree::Shed(ParticleSpawnPoint& point) {
    if (!point.restHeight) return;
    point.time += Time::Delta();
    // Time keeps running while the player stands still or the point hangs near rest, so an overdue
    // point sheds in the first update that meets the other conditions. The timer restarts only
    // after a real spawn.
    if (point.time <= point.delay || !isSteering || !TrySpawnParticles(point)) return;
    ++point.spawnCount;
    point.time = 0.f;
    point.delay = defaultParticleSpawnInfo.delayBetweenSpawnEffect.RandomValue();
}

bool SpawnParticleOnTree::TrySpawnParticles(const ParticleSpawnPoint& point) const {
    const float limit = point.isNeedRewriteYOffset ? point.maxYOffset : defaultParticleSpawnInfo.maxYOffset;
    // Sway counts both up and down. With a limit of 0.2 and a rest height of 3, a point at 3.1
    // sheds nothing and one at 2.7 does.
    if (std::abs(HeightOf(point) - *point.restHeight) <= limit) return false;
    Instantiate(*defaultParticleSpawnInfo.particleTemplate, point.point).PlayEffect(true);
    return true;
}

void SpawnParticleOnTree::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(defaultParticleSpawnInfo.particleTemplate), "particleTemplate must be set");
    for (const ParticleSpawnPoint& point : defaultParticleSpawnInfo.spawnParticlePoints) {
        faults.Require(static_cast<bool>(point.point), "each spawn point needs a point");
    }
}

}  // namespace game
