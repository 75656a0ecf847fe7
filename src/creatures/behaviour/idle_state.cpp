/*
 * Wanders in random directions, changed at intervals, until the player is nearer than
 * info.distanceToPursuit; then the tick answers Hunter.
 */
#include "creatures/behaviour/idle_state.h"

#include "creatures/creature/creature.h"

namespace game {

void IdleState::Enter() {
    BaseBehaviourState::Enter();
    waitTime = 0.f;
    // No time has passed yet; waitTime was just cleared so that a first direction can be due at
    // once.
    Wander(0.f);
}

State IdleState::Tick(float deltaTime, Vector3 playerPosition) {
    if (Distance(creature.CurrentPosition(), playerPosition) < info.distanceToPursuit) return State::Hunter;
    Wander(deltaTime);
    return State::None;
}

void IdleState::Wander(float deltaTime) {
    if (!IsTimeToSteer(deltaTime, info.minMaxChangeDirectionDuration)) return;
    creature.KeepMovingInDirection(info.minMaxMovement.RandomValue(), waitTime);
}

void IdleState::Exit() {
    BaseBehaviourState::Exit();
    creature.StopAllRoutines();
}

}  // namespace game
