/*
 * Sends the agent to the player's latest position at intervals until a reason to give up turns up,
 * then returns to NavMeshIdle.
 */
#include "creatures/behaviour/nav_mesh_pursuit.h"

#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/creature/creature.h"
#include "engine/navigation/navigation_agent.h"

namespace game {

void NavMeshPursuit::Enter() {
    BaseBehaviourState::Enter();
    if (NavigationAgent* agent = creature.NavMeshAgent()) agent->SetEnabled(true);
    MoveByAgent();
}

State NavMeshPursuit::Tick(float deltaTime, Vector3 playerPosition) {
    if (!CanNavigate()) return State::None;
    if (ShouldGiveUp(playerPosition)) return State::NavMeshIdle;
    if (IsTimeToSteer(deltaTime, info.minMaxWaitTime)) creature.ChangeDirection(playerPosition);
    return State::None;
}

bool NavMeshPursuit::ShouldGiveUp(Vector3 playerPosition) const {
    const Vector3 position = creature.Owner().Position();
    // Health equal to the threshold gives up, matching the strict test in NavMeshIdleState.
    // pursuitDistance should not be below that state's distanceForPursuit, or the two would
    // alternate.
    return isPlayerHidden || creature.Health() <= info.healthForNoAggro ||
           Distance(position, playerPosition) > info.pursuitDistance ||
           DistanceFromArea(position) > info.maxDistanceFromArea;
}

}  // namespace game
