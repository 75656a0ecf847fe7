/*
 * Answers a breaking rock, a destroyed enemy and a breaking tree with a haptic each.
 */
#include "world/controllers/haptics_controller.h"

#include "core/haptics/haptics_manager.h"
#include "creatures/enemy/enemy_creature.h"
#include "world/controllers/breaking/breaking_rock_controller.h"
#include "world/controllers/breaking/breaking_tree_constroller.h"

namespace game {

REGISTER(HapticsController);

void HapticsController::OnCreate() {
    // The lambdas capture this, so the type is read when the event comes and a later change to the
    // field takes effect.
    BreakingRockController::OnRockBreaking.Add(this, [this] { HapticsManager::Haptic(breakingRockHapticType); });
    EnemyCreature::OnEnemyDestroyed.Add(this, [this] { HapticsManager::Haptic(enemyDestroyedHapticType); });
    BreakingTreeConstroller::OnTreeBreaking.Add(this, [this] { HapticsManager::Haptic(breakingTreeHapticType); });
}

}  // namespace game
