#pragma once

#include "core/game.h"

namespace game {

// Marks the object under which a scene keeps its timers. They run on the frame loop and the device's clock.
class TimerService : public Component {
    AUTHORED(TimerService, Component);
};

}  // namespace game
