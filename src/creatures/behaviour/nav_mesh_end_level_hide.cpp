/*
 * Sends the creature to one point away from the player, chosen on the first tick because Enter
 * does not get the player's position.
 */
#include "creatures/behaviour/nav_mesh_end_level_hide.h"

#include <utility>

#include "core/extensions/vectors.h"
#include "creatures/creature/creature.h"

namespace game {

void NavMeshEndLevelHide::Enter() {
    BaseBehaviourState::Enter();
    MoveByAgent();
    isFirstTick = true;
}

State NavMeshEndLevelHide::Tick(float, Vector3 playerPosition) {
    // Cleared even without an agent: one try per entry.
    if (std::exchange(isFirstTick, false) && creature.NavMeshAgent()) {
        const Vector3 position = creature.Owner().Position();
        creature.ChangeDirection(
            Extensions::OnGround(position + Normalized(position - playerPosition) * info.hideMovement));
    }
    return State::None;
}

}  // namespace game
