/*
 * Moves the creature by its agent away from the player at intervals, until distance from the
 * player or from its area sends it back to NavMeshIdle. While it cannot navigate, it neither
 * steers nor changes state.
 */
#include "creatures/behaviour/nav_mesh_escape_state.h"

#include "core/extensions/vectors.h"
#include "creatures/creature/creature.h"

namespace game {

void NavMeshEscapeState::Enter() {
    BaseBehaviourState::Enter();
    MoveByAgent();
}

State NavMeshEscapeState::Tick(float deltaTime, Vector3 playerPosition) {
    if (!CanNavigate()) return State::None;
    const Vector3 position = creature.Owner().Position();
    const Vector3 fromPlayer = position - playerPosition;
    if (Length(fromPlayer) > info.distanceForIdle || DistanceFromArea(position) > info.maxDistanceFromArea) {
        return State::NavMeshIdle;
    }
    if (IsTimeToSteer(deltaTime, info.minMaxWaitTime)) {
        creature.ChangeDirection(position + ChooseDirection(fromPlayer) * info.movementDistance);
    }
    return State::None;
}

Vector3 NavMeshEscapeState::ChooseDirection(Vector3 fromPlayer) const {
    const Vector3 away = Normalized(Extensions::OnGround(fromPlayer));
    const bool isOutsideCone = Angle(away, info.directionToRun) > info.allowedRandomAngleToThisDirection;
    // With an angle of 30 allowed, a way out 20 off directionToRun is kept, while one 45 off is
    // replaced by directionToRun itself.
    return info.runOnlyToSpecificDirection && isOutsideCone ? info.directionToRun : away;
}

}  // namespace game
