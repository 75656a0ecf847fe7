#pragma once

#include "core/game.h"

namespace game {

// Carries the automatic sign-in at launch through the scene loads, and goes when that is over.
class QuorAuthRoutineRunner : public Component {
public:
    // Runs after the first scene has loaded.
    static void StartAutoLogin();

private:
    Routine AuthenticateRoutine();

    AUTHORED(QuorAuthRoutineRunner, Component);
};

}  // namespace game
