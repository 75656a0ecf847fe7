#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_track_visibility_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct NavMeshIdleStateInfo;

// Walks between random points of its area. A healthy creature goes for a player that comes near; a weak one runs.
class NavMeshIdleState : public BaseTrackVisibilityState {
public:
    NavMeshIdleState(EnemyCreature& owner, const NavMeshIdleStateInfo& settings)
        : BaseTrackVisibilityState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    State ReactToPlayer(Vector3 playerPosition) const;
    void Wander();

    const NavMeshIdleStateInfo& info;
};

}  // namespace game
