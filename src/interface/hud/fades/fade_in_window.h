#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace game {

// A cover over a new scene that fades away and destroys itself.
class FadeInWindow : public Component {
public:
    void Show();

private:
    void OnStart() override;

    bool isAutomatic = false;
    Handle<BaseAnimation> transitionAnimation;

    AUTHORED(FadeInWindow, Component, isAutomatic, transitionAnimation);
};

}  // namespace game
