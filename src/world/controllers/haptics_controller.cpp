#include "world/controllers/haptics_controller.h"

#include "core/haptics/haptics_manager.h"
#include "creatures/enemy/enemy_creature.h"

namespace game {

REGISTER(HapticsController);

void HapticsController::OnCreate() {
    EnemyCreature::OnEnemyDestroyed.Add(this, [this] { HapticsManager::Haptic(enemyDestroyedHapticType); });
}

}  // namespace game
