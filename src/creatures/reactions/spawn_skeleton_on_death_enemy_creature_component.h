#pragma once

#include "core/game.h"
#include "creatures/reactions/base_enemy_creature_component.h"

namespace game {

// Leaves a skeleton where the enemy died, until it is put back into play or dies again.
class SpawnSkeletonOnDeathEnemyCreatureComponent : public BaseEnemyCreatureComponent {
public:
    void CreatureDeath() override;
    void EnemyEnabled() override { ReturnSkeleton(); }

    void Validate(Faults& faults) const override;

private:
    void OnDestroy() override;
    void ReturnSkeleton();

    Handle<SceneObject> skeletonTemplate;
    Vector3 skeletonOffset;

    Handle<SceneObject> skeleton;

    AUTHORED(SpawnSkeletonOnDeathEnemyCreatureComponent, BaseEnemyCreatureComponent, skeletonTemplate, skeletonOffset);
};

}  // namespace game
