/*
 * Declares a chase built on the visibility-tracking base, since a hidden player is one of the
 * reasons to give up.
 */
#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_track_visibility_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct NavMeshPursuitInfo;

// Chases the player around obstacles.
class NavMeshPursuit : public BaseTrackVisibilityState {
public:
    NavMeshPursuit(EnemyCreature& owner, const NavMeshPursuitInfo& settings)
        : BaseTrackVisibilityState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    bool ShouldGiveUp(Vector3 playerPosition) const;

    // Not owned: the settings have to outlive the state.
    const NavMeshPursuitInfo& info;
};

}  // namespace game
