#pragma once

// The steps that everything shares which scripts the player's creature for a while.

#include "core/game.h"
#include "engine/tween/tween.h"
#include "interface/animation/animation_info.h"

namespace game {

class Player;

// Turns the creature's body about the vertical to face a point. `id` owns the tween.
Tween TurnPlayerTowards(Player& player, Vector3 point, const AnimationInfo& timing, Object& id);
// Gives the steering back and returns the creature to its walk, facing `forward`, or the way it stands.
void ReleasePlayer(Player& player, std::optional<Vector3> forward = std::nullopt);

}  // namespace game
