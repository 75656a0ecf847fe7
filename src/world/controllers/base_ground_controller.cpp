/*
 * Supplies the shared base of ground controllers: the enemies found below it, the player of the
 * current set-up and the aim state with its icons.
 */
#include "world/controllers/base_ground_controller.h"

#include "core/extensions/extensions.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/ui/sprite.h"
#include "world/controllers/object_in_arm.h"

namespace game {

REGISTER(BaseGroundController);
REGISTER(ObjectInArm);

void BaseGroundController::OnCreate() {
    // Works on a copy, so SetIsAim() can change the state without touching the authored setting.
    isAimInForce = isAim;
    FindEnemies();
}

void BaseGroundController::FindEnemies() {
    // Cleared first, so that a repeated search doesn't list an enemy twice.
    enemyCreatures.clear();
    Extensions::AddRange(enemyCreatures, Owner().GetComponentsInChildren<EnemyCreature>(Include::Inactive));
}

void BaseGroundController::Initialize(Player& player) {
    currentPlayer = player;
}

Sprite* BaseGroundController::UiIcon() const {
    return aimIcon;
}

Sprite* BaseGroundController::UiArrowIcon() const {
    return uiArrowIcon;
}

}  // namespace game
