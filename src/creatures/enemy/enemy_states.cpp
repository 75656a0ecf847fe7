/*
 * Runs an enemy's behaviour as a state machine in which one state at most is in force. Tick hands
 * the frame to that state and follows the transition it asks for, while TransitTo can also be
 * called from outside. State objects are made on first use from the enemy's authored infos and
 * then kept.
 */
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/end_level_hide_state.h"
#include "creatures/behaviour/escape_state.h"
#include "creatures/behaviour/flock_state.h"
#include "creatures/behaviour/hunter_state.h"
#include "creatures/behaviour/idle_state.h"
#include "creatures/behaviour/nav_mesh_end_level_hide.h"
#include "creatures/behaviour/nav_mesh_escape_state.h"
#include "creatures/behaviour/nav_mesh_idle_state.h"
#include "creatures/behaviour/nav_mesh_pursuit.h"
#include "creatures/behaviour/state.h"
#include "creatures/behaviour/stop_state.h"
#include "creatures/enemy/enemy_creature.h"

namespace game {

void EnemyCreature::Tick(float deltaTime, Vector3 playerPosition) {
    if (!behaviourState) return;
    const State next = behaviourState->Tick(deltaTime, playerPosition);
    // None as an answer means staying in the present state.
    if (next != State::None) TransitTo(next);
}

void EnemyCreature::TransitTo(State state) {
    // Fetched before the old state is left, so a state that cannot be made fails while the present
    // one is still in force.
    BaseBehaviourState& next = GetState(state);
    LeaveState();
    currentState = state;
    behaviourState = &next;
    // Entered last, so Enter already sees itself as the current state, and a transition made
    // inside it is not overwritten here. Going to the state already in force runs Exit and then
    // Enter on the same object.
    next.Enter();
}

void EnemyCreature::LeaveState() {
    if (behaviourState) behaviourState->Exit();
    behaviourState = nullptr;
    currentState = State::None;
}

bool EnemyCreature::IsHidingAtLevelEnd() const {
    return currentState == State::EndLevelHide || currentState == State::NavMeshEndLevelHide;
}

BaseBehaviourState& EnemyCreature::GetState(State state) {
    // The enum value is the index. Since a cached state outlives its Exit, Enter has to set up
    // whatever must be fresh.
    std::unique_ptr<BaseBehaviourState>& cached = stateToBehaviour.at(static_cast<size_t>(state));
    if (!cached) cached = CreateState(state);
    return *cached;
}

std::unique_ptr<BaseBehaviourState> EnemyCreature::CreateState(State state) {
    switch (state) {
        case State::Idle: return std::make_unique<IdleState>(*this, idleInfo);
        case State::Escape: return std::make_unique<EscapeState>(*this, escapeInfo);
        case State::FlockingIdle: return std::make_unique<FlockState>(*this, flockInfo);
        case State::Hunter: return std::make_unique<HunterState>(*this, hunterInfo);
        case State::NavMeshIdle: return std::make_unique<NavMeshIdleState>(*this, navMeshIdleStateInfo);
        case State::NavMeshPursuit: return std::make_unique<NavMeshPursuit>(*this, navMeshPursuitInfo);
        case State::NavMeshEscape: return std::make_unique<NavMeshEscapeState>(*this, navMeshEscapeInfo);
        case State::EndLevelHide: return std::make_unique<EndLevelHideState>(*this, endLevelInfo);
        case State::NavMeshEndLevelHide: return std::make_unique<NavMeshEndLevelHide>(*this, navMeshEndLevelHideInfo);
        case State::Stop: return std::make_unique<StopState>(*this);
        case State::None: break;
    }
    // None has no behaviour object, so asking for it ends here too; LeaveState is how an enemy
    // comes to have no state.
    Fail(fmt::format("{}: the argument \"state\" is out of range", Owner().Name()));
}

}  // namespace game
