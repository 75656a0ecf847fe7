/*
 * Nudges a creature at intervals between a random direction and its flocking point, and answers
 * Escape when the player gets close.
 */
#include "creatures/behaviour/flock_state.h"

#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"

namespace game {

void FlockState::Enter() {
    BaseBehaviourState::Enter();
    waitTime = 0.f;
    home = creature.CurrentPosition();
}

State FlockState::Tick(float deltaTime, Vector3 playerPosition) {
    const Vector3 position = creature.CurrentPosition();
    const bool isScared = Distance(position, playerPosition) < info.distanceForEscape;
    // Outside the area limit fright is ignored: EscapeState ends beyond a limit of its own, and
    // the two could keep swapping.
    if (isScared && DistanceFromArea(position) < info.maxDistanceFromArea) return State::Escape;
    if (!IsTimeToSteer(deltaTime, info.minMaxChangeDirectionInFlock)) return State::None;

    const Vector3 toFlock = enemy.FlockingPoint().value_or(home) - position;
    creature.KeepMovingInDirection(Lerp(info.minMaxMovement.RandomValue(), toFlock, info.lerpCoefficient), waitTime);
    return State::None;
}

}  // namespace game
