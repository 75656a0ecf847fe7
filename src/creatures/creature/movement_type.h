#pragma once

#include "core/game.h"

namespace game {

// How a creature answers steering.
enum class MovementType {
    Transform,  // glides along its heading and ignores obstacles
    Physics,    // is pushed by forces on its body
    NavMesh,    // is walked by its navigation agent
    None,       // stands, and is never ticked
};

}  // namespace game
