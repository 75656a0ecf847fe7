/*
 * Sets up the score counter for a chunk that has an aim, then on each update raises an event with
 * the ground positions of the player and the aim. The aim is not remembered: it is searched for
 * afresh among the pregenerated ground tiles, so the pointer moves on when one object stops being
 * an aim. The stored component decides whether ground controllers or enemies are searched.
 */
#include "core/level/systems/aim_object_component_system.h"

#include "core/extensions/vectors.h"
#include "core/level/level.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/ui/sprite.h"
#include "interface/hud/world/base_score_canvas.h"
#include "world/chunks/components/aim_object_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/controllers/base_ground_controller.h"
#include "world/terrain/ground_chunk.h"
#include "world/terrain/terrain_generator.h"

namespace game {

REGISTER(AimObjectComponentSystem);

void AimObjectComponentSystem::Initialize(CreatureChunk& chunk, Level& level) {
    BaseLevelComponentSystem::Initialize(chunk, level);
    // A bonus chunk counts as having no aim even if it carries the component, and the null handle
    // then switches off the updates too.
    aimObjectComponent =
        chunk.GetChunkType() == ChunkType::Bonus ? nullptr : chunk.GetChunkComponent<AimObjectComponent>();
    if (!aimObjectComponent) return;
    if (aimObjectComponent->isNeedShowOnAimImage) level.ScoreCanvas()->SetAimIcon(aimObjectComponent->aimSprite);
    if (aimObjectComponent->isScoreHidden) level.ScoreCanvas()->Hide(true);
}

void AimObjectComponentSystem::UpdateLevelComponent() {
    if (!aimObjectComponent || !aimObjectComponent->isOneAim || currentLevel->IsCompleted()) return;
    const IAimable* aim =
        aimObjectComponent->isGroundControllerAim ? GetFirstAimGroundController() : GetFirstAimEnemy();
    // An aim that was found may still have no position, and then no event is raised in this frame.
    const std::optional<Vector3> position = aim ? aim->Position() : std::nullopt;
    if (!position) return;
    OnClosestAimUpdated.Raise(Extensions::OnGround(player->Owner().Position()), Extensions::OnGround(*position),
                              aim->UiIcon(), aim->UiArrowIcon());
}

const IAimable* AimObjectComponentSystem::GetFirstAimGroundController() const {
    const Vector3 playerPosition = player->Owner().Position();
    const BaseGroundController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Handle<GroundChunk>& tile : TerrainGenerator::Instance().PregeneratedGroundChunks()) {
        if (!tile) continue;
        for (const Handle<BaseGroundController>& controller : tile->GroundControllers()) {
            if (!controller || !controller->IsAim()) continue;
            // Squared lengths sort in the same order as lengths, so no root is needed. At equal
            // distance the controller found first stays.
            const float distance = SqrLength(controller->Owner().Position() - playerPosition);
            if (distance >= nearestDistance) continue;
            nearest = controller;
            nearestDistance = distance;
        }
    }
    return nearest;
}

const IAimable* AimObjectComponentSystem::GetFirstAimEnemy() {
    for (const Handle<GroundChunk>& tile : TerrainGenerator::Instance().PregeneratedGroundChunks()) {
        if (!tile) continue;
        for (const Handle<EnemyCreature>& enemy : tile->PlacedEnemies()) {
            // The first match in tile order wins, whatever its distance from the player.
            if (enemy && enemy->IsAim()) return enemy.Get();
        }
    }
    return nullptr;
}

}  // namespace game
