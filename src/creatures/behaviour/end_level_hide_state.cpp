/*
 * Picks one direction on entry, away from the player with some randomness mixed in, and has the
 * creature keep to it for info.hideTime.
 */
#include "creatures/behaviour/end_level_hide_state.h"

#include "core/level/level.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "creatures/player/player.h"

namespace game {

void EndLevelHideState::Enter() {
    BaseBehaviourState::Enter();
    creature.SetMovementType(MovementType::Transform);
    const Vector3 direction = Lerp(AwayFromPlayer(), ANY_LEVEL_DIRECTION.RandomValue(), info.blendCoefficient);
    creature.KeepMovingInDirection(direction, info.hideTime);
}

Vector3 EndLevelHideState::AwayFromPlayer() const {
    const Vector3 position = creature.Owner().Position();
    // The configured transform wins over the current player; with neither, the creature goes the
    // way it already faces.
    if (info.playerTransform) return position - info.playerTransform->Position();
    const Player* player = Player::Current();
    return player ? position - player->Owner().Position() : creature.Owner().Forward();
}

}  // namespace game
