/*
 * Takes a skeleton from the pool at death, places it by the owner's transform, and keeps it until
 * it is returned or destroyed.
 */
#include "creatures/reactions/spawn_skeleton_on_death_enemy_creature_component.h"

#include <utility>

#include "core/pools/pool_manager.h"

namespace game {

REGISTER(SpawnSkeletonOnDeathEnemyCreatureComponent);

void SpawnSkeletonOnDeathEnemyCreatureComponent::CreatureDeath() {
    // Another death would overwrite the handle, so the old skeleton goes back first.
    ReturnSkeleton();
    skeleton =
        PoolManager::Instance().GetObject(skeletonTemplate, Owner().Parent(), Owner().TransformPoint(skeletonOffset));
    skeleton->SetLocalScale(Owner().LocalScale());
}

void SpawnSkeletonOnDeathEnemyCreatureComponent::ReturnSkeleton() {
    // The handle is emptied as it is passed on, so a second call stores nothing.
    if (skeleton) PoolManager::Instance().StoreObject(skeletonTemplate, std::exchange(skeleton, nullptr), false);
}

void SpawnSkeletonOnDeathEnemyCreatureComponent::OnDestroy() {
    Destroy(skeleton);
}

void SpawnSkeletonOnDeathEnemyCreatureComponent::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(skeletonTemplate), "skeletonTemplate is missing");
}

}  // namespace game
