/*
 * Chases the player at intervals with a random deviation, heads home when out of range of its
 * area, and returns to Idle when the player is too far.
 */
#include "creatures/behaviour/hunter_state.h"

#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "creatures/enemy/enemy_creature.h"
#include "world/spawning/spawn_area.h"

namespace game {

void HunterState::Enter() {
    BaseBehaviourState::Enter();
    creature.SetMovementType(MovementType::Transform);
}

State HunterState::Tick(float deltaTime, Vector3 playerPosition) {
    const Vector3 toPlayer = playerPosition - creature.CurrentPosition();
    if (Length(toPlayer) > info.distanceForStopPursuit) return State::Idle;
    if (IsTimeToSteer(deltaTime, info.minMaxWaitTime))
        creature.KeepMovingInDirection(ChooseDirection(toPlayer), waitTime);
    return State::None;
}

Vector3 HunterState::ChooseDirection(Vector3 toPlayer) const {
    const Vector3 position = creature.CurrentPosition();
    const SpawnArea* area = enemy.Area();
    if (area && !area->IsInRange(position, info.maxDistanceFromArea)) return area->Position() - position;
    // The random part has length 1 while toPlayer keeps its own: 10 units away at blend 0.5, 5 of
    // pursuit outweigh 0.5 of noise.
    return Lerp(toPlayer, Normalized(ANY_LEVEL_DIRECTION.RandomValue()), info.randomDirectionBlend);
}

}  // namespace game
