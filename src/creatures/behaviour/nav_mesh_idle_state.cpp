/*
 * Walks between random points of the area at intervals and watches for the player, whose approach
 * leads to NavMeshPursuit or NavMeshEscape depending on health. While the creature cannot
 * navigate, it neither picks a new point nor reacts.
 */
#include "creatures/behaviour/nav_mesh_idle_state.h"

#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "world/spawning/spawn_area.h"

namespace game {

void NavMeshIdleState::Enter() {
    BaseBehaviourState::Enter();
    creature.FixToggleNavAgent(true);
    MoveByAgent();
    if (CanNavigate()) Wander();
}

State NavMeshIdleState::Tick(float deltaTime, Vector3 playerPosition) {
    if (!CanNavigate()) return State::None;
    const State reaction = ReactToPlayer(playerPosition);
    if (reaction == State::None && IsTimeToSteer(deltaTime, info.minMaxWaitTime)) Wander();
    return reaction;
}

State NavMeshIdleState::ReactToPlayer(Vector3 playerPosition) const {
    const Vector3 position = creature.Owner().Position();
    // Past the limit it keeps wandering, and the next random point leads back into the area.
    if (isPlayerHidden || DistanceFromArea(position) > info.maxDistanceFromArea) return State::None;
    const float distance = Distance(position, playerPosition);
    // Strictly greater: at a threshold of 30, health 31 pursues and 30 escapes.
    if (creature.Health() > info.healthForNoAggro) {
        return distance < info.distanceForPursuit ? State::NavMeshPursuit : State::None;
    }
    return distance < info.distanceForEscape ? State::NavMeshEscape : State::None;
}

void NavMeshIdleState::Wander() {
    creature.ChangeDirection(enemy.Area()->RandomPoint());
}

}  // namespace game
