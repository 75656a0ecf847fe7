#pragma once

#include "core/game.h"

namespace game {

// The base for a bar of progress that a screen shows and hides.
class BaseProgressBar : public Component {
public:
    virtual void Show() {}
    virtual void Hide(bool /*isImmediately*/) {}

    AUTHORED(BaseProgressBar, Component);
};

}  // namespace game
