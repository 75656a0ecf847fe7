/*
 * Registers the pool components and empties both pool maps, detaching each map before its pools
 * are destroyed.
 */
#include "core/pools/pool_manager.h"

namespace game {

REGISTER(PoolManager);
REGISTER(PoolableObject);

void PoolManager::ClearSimplePools() {
    for (auto& [original, pool] : std::exchange(pooledSceneObjects, {})) pool.Destroy();
    for (auto& [original, pool] : std::exchange(pooledComponentObjects, {})) pool.Destroy();
}

}  // namespace game
