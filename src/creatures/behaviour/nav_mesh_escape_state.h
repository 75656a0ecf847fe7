#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct NavMeshEscapeInfo;

// Runs from the player around obstacles, optionally only within a cone.
class NavMeshEscapeState : public BaseBehaviourState {
public:
    NavMeshEscapeState(EnemyCreature& owner, const NavMeshEscapeInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    Vector3 ChooseDirection(Vector3 fromPlayer) const;

    const NavMeshEscapeInfo& info;
};

}  // namespace game
