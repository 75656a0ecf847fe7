/*
 * Gives behaviour states a speed override that lasts from Enter to Exit, a steering timer and
 * helpers for area and agent. A derived state that overrides Enter or Exit has to call these too,
 * or the speed is not switched and restored.
 */
#include "creatures/behaviour/base_behaviour_state.h"

#include "core/math/min_max_value.h"
#include "creatures/behaviour/behaviour_infos.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "creatures/enemy/enemy_creature.h"
#include "world/spawning/spawn_area.h"

namespace game {

BaseBehaviourState::BaseBehaviourState(EnemyCreature& owner, const BaseBehaviourInfo* info)
    : enemy(owner), creature(owner.GetCreature()), baseInfo(info) {}

void BaseBehaviourState::Enter() {
    if (!baseInfo || !baseInfo->isOverridingSpeed) return;
    // Saved at each entry: a creature at speed 3 with an override of 5 goes back to 3 in Exit.
    initialCreatureSpeed = creature.CurrentSpeed();
    creature.SetCurrentSpeed(baseInfo->overrideSpeed);
}

void BaseBehaviourState::Exit() {
    if (baseInfo && baseInfo->isOverridingSpeed) creature.SetCurrentSpeed(initialCreatureSpeed);
}

bool BaseBehaviourState::IsTimeToSteer(float deltaTime, const MinMaxValue& waits) {
    timePassed += deltaTime;
    // waitTime starts at 0, so the first call steers at once.
    if (timePassed < waitTime) return false;
    timePassed = 0.f;
    waitTime = waits.RandomValue();
    return true;
}

float BaseBehaviourState::DistanceFromArea(Vector3 position) const {
    const SpawnArea* area = enemy.Area();
    return area ? Distance(position, area->Position()) : 0.f;
}

void BaseBehaviourState::MoveByAgent() {
    if (creature.NavMeshAgent()) creature.SetMovementType(MovementType::NavMesh);
}

bool BaseBehaviourState::CanNavigate() const {
    return enemy.Area() && creature.NavMeshAgent();
}

}  // namespace game
