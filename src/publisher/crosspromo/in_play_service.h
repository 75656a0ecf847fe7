#pragma once

#include "core/game.h"
#include "engine/ui/ui_rect.h"

namespace game {

// The ads that the native part draws over a part of the game's screen.
class InPlayService {
public:
    static bool IsAvailable();
    // Over the box, when the native part has an ad. No box is a fault, and shows nothing.
    static bool TryShow(const UiRect* inPlayBox);
    static void Hide();
};

}  // namespace game
