/*
 * Answers with the position of the player's own scene object, stored by Initialize, which has to
 * run before GetPosition.
 */
#include "core/level/player_position_system.h"

#include "creatures/player/player.h"

namespace game {

REGISTER(PlayerPositionSystem);

void PlayerPositionSystem::Initialize(CreatureChunk& /*chunk*/, Player& player) {
    playerTransform = player.Owner();
}

Vector3 PlayerPositionSystem::GetPosition(const Creature* /*requester*/) const {
    return playerTransform->Position();
}

}  // namespace game
