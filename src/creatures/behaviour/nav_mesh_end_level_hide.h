#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct NavMeshEndLevelHideInfo;

// Clears the stage when the level is over, around obstacles.
class NavMeshEndLevelHide : public BaseBehaviourState {
public:
    NavMeshEndLevelHide(EnemyCreature& owner, const NavMeshEndLevelHideInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    const NavMeshEndLevelHideInfo& info;
    bool isFirstTick = false;
};

}  // namespace game
