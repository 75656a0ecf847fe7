#pragma once

#include "core/game.h"

namespace game {

// What an enemy is doing. As the result of a tick, None means that it goes on.
enum class State {
    None,
    Idle,
    Escape,
    FlockingIdle,
    Hunter,
    NavMeshIdle,
    NavMeshPursuit,
    NavMeshEscape,
    EndLevelHide,
    NavMeshEndLevelHide,
    Stop,
};

}  // namespace game
