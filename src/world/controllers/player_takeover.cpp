/*
 * Two helpers for scripting the player: one tweens its body round to face a point, the other gives
 * movement back and restarts the walk.
 */
#include "world/controllers/player_takeover.h"

#include "core/math/custom_math.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/physics/body.h"
#include "engine/tween/tweens.h"

namespace game {

Tween TurnPlayerTowards(Player& player, Vector3 point, const AnimationInfo& timing, Object& id) {
    const float heading = CustomMath::YAngleBetweenPoints(player.Owner().Position(), point);
    // The target angles hold a yaw only, with no pitch or roll.
    return timing.Setup(Tweens::RotateBody(player.GetCreature().Rigidbody(), UP * heading, timing.duration), id);
}

void ReleasePlayer(Player& player, std::optional<Vector3> forward) {
    player.ChangeMovementState(true);
    player.GetCreature().StartWalkAnimations(forward.value_or(player.Owner().Forward()));
}

}  // namespace game
