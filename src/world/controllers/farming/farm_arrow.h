#pragma once

#include "core/game.h"

namespace game {

class BaseAnimation;

// A pooled pointer over a land that is still to be worked.
class FarmArrow : public Component {
public:
    // Places the arrow, hidden.
    void Initialize(Vector3 pointedAtPosition, bool isNeedOverrideArrowOffset, Vector3 overrideArrowOffset);
    // Nothing happens, and the callback does not run, when it is that way already.
    void Toggle(bool isEnabled, Action callback = {});

private:
    Vector3 arrowOffset;
    Handle<BaseAnimation> showHideAnimation;

    AUTHORED(FarmArrow, Component, arrowOffset, showHideAnimation);
};

}  // namespace game
