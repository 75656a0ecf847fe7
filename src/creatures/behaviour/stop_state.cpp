/*
 * Halts the creature on entry and releases it on exit, through whichever mover it uses.
 */
#include "creatures/behaviour/stop_state.h"

#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "engine/navigation/navigation_agent.h"

namespace game {

void StopState::Enter() {
    BaseBehaviourState::Enter();
    SetStopped(true);
}

void StopState::Exit() {
    BaseBehaviourState::Exit();
    SetStopped(false);
}

// Both calls look up the movement type afresh, so it must not change while stopped, or Exit could
// release a different mover.
void StopState::SetStopped(bool isStopped) {
    switch (creature.GetMovementType()) {
        case MovementType::Transform:
        case MovementType::Physics:
            if (isStopped) creature.ChangeDirection(ZERO);
            creature.SetIsMoveAndRotateEnabled(!isStopped);
            break;
        case MovementType::NavMesh:
            if (creature.NavMeshAgent()) creature.NavMeshAgent()->SetStopped(isStopped);
            break;
        case MovementType::None: break;
    }
}

}  // namespace game
