/*
 * Steers a creature away from the player at intervals and hands over to FlockingIdle once it is
 * far enough off or has strayed from its area.
 */
#include "creatures/behaviour/escape_state.h"

#include "core/extensions/vectors.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"

namespace game {

void EscapeState::Enter() {
    BaseBehaviourState::Enter();
    creature.SetMovementType(MovementType::Transform);
    waitTime = 0.f;
}

State EscapeState::Tick(float deltaTime, Vector3 playerPosition) {
    const Vector3 position = creature.CurrentPosition();
    const Vector3 away = Extensions::OnGround(position - playerPosition);
    // Tested before steering, so nothing new is started on leaving. With distanceForIdle 8, a gap
    // of exactly 8 still flees.
    if (Length(away) > info.distanceForIdle || DistanceFromArea(position) > info.maxDistanceFromArea) {
        return State::FlockingIdle;
    }
    if (IsTimeToSteer(deltaTime, info.minMaxWaitTime)) {
        creature.KeepMovingInDirection(Lerp(info.minMaxMovement.RandomValue(), away, info.lerpCoefficient), waitTime);
    }
    return State::None;
}

}  // namespace game
