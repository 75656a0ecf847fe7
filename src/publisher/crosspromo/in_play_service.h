#pragma once

#include "core/game.h"
#include "engine/ui/ui_rect.h"

namespace game {

// The ads that the native part draws over a part of the game's screen.
class InPlayService {
public:
    static bool IsAvailable();
    static bool TryShow(const UiRect& inPlayBox);
    static void Hide();
};

}  // namespace game
