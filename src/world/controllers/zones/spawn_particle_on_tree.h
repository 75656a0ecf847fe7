#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "world/controllers/base_ground_controller.h"
#include "world/controllers/min_max_int_value.h"

namespace game {

class EffectHandler;

// A tree that sheds leaves from its swaying parts while a marked creature is steered past it.
class SpawnParticleOnTree : public BaseGroundController {
public:
    static constexpr float START_POSITION_DELAY_DETECT = 0.1f;

    enum class SpawnType { OppositeToPlayerPosition };
    enum class SpawnForm { TransformPoints };

    struct ParticleSpawnPoint {
        Handle<SceneObject> point;
        bool isNeedRewriteYOffset = false;
        float maxYOffset = 0.f;

        std::optional<float> restHeight;  // above the tree's own object, so that it moves with the tile
        float time = 0.f;                 // since the last spawn
        float delay = 0.f;                // before the next
        int spawnCount = 0;

        RECORD(point, isNeedRewriteYOffset, maxYOffset);
    };

    struct ParticleSpawnInfo {
        float triggerRadius = 0.f;
        Handle<EffectHandler> particleTemplate;
        Vector3 spawnParticleOffset;
        MinMaxValue delayBetweenSpawnEffect;
        MinMaxIntValue maxParticleSpawnCount;
        float maxYOffset = 0.f;  // a point sheds when it is further than this from its rest height
        SpawnType spawnType = SpawnType::OppositeToPlayerPosition;
        SpawnForm spawnForm = SpawnForm::TransformPoints;
        std::vector<ParticleSpawnPoint> spawnParticlePoints;

        RECORD(triggerRadius, particleTemplate, spawnParticleOffset, delayBetweenSpawnEffect, maxParticleSpawnCount,
               maxYOffset, spawnType, spawnForm, spawnParticlePoints);
    };

    void Initialize(Player& player) override;
    void UpdateController(Vector3 playerHeadPosition) override;

    void Validate(Faults& faults) const override;

private:
    void OnEnable() override;
    void GameWindow_OnJoystick(Vector2 direction) { isSteering = direction != Vector2(0.f); }

    void RecordRestHeights();
    float HeightOf(const ParticleSpawnPoint& point) const;
    void StartParticleSpawn();
    void StopParticleSpawn() { canSpawnParticles = false; }
    void Shed(ParticleSpawnPoint& point);
    bool TrySpawnParticles(const ParticleSpawnPoint& point) const;

    ParticleSpawnInfo defaultParticleSpawnInfo;

    bool isNeedSpawnParticle = false;  // the player's creature is marked
    bool canSpawnParticles = false;    // and near
    bool isSteering = false;

    AUTHORED(SpawnParticleOnTree, BaseGroundController, defaultParticleSpawnInfo);
};

}  // namespace game
