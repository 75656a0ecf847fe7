/*
 * Keeps isPlayerHidden up to date through events subscribed in the constructor, not in Enter, so
 * the flag is already right when the state is entered later.
 */
#include "creatures/behaviour/base_track_visibility_state.h"

#include "core/level/level.h"
#include "creatures/behaviour/behaviour_infos.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "world/controllers/base_ground_controller.h"

namespace game {

BaseTrackVisibilityState::BaseTrackVisibilityState(EnemyCreature& owner, const BaseBehaviourInfo* info)
    : BaseBehaviourState(owner, info) {
    const auto hide = [this] { isPlayerHidden = true; };
    const auto reveal = [this] { isPlayerHidden = false; };
    BaseGroundController::OnPlayerEnter.Add(this, hide);
    BaseGroundController::OnPlayerExit.Add(this, reveal);
    Player::OnDown.Add(this, hide);
    Player::OnUp.Add(this, reveal);
    // A new player starts out in reach, even if the last one was struck down and never got up.
    Level::OnCreatePlayer.Add(this, reveal);
}

}  // namespace game
