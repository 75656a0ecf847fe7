#pragma once

#include "interface/animation/loops/base_loop_animation.h"

namespace engine {
class UiRect;
}

namespace game {

// Sweeps a gleam across a button again and again. A stop ends the running sweep at once.
class FlareUiAnimation : public BaseLoopAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;

private:
    void OnStart() override;

    Handle<UiRect> flareUiRect;
    float startDelay = 0.f;
    AnimationInfo animationInfo;
    MinMaxValue minMaxPositionX;
    MinMaxValue minMaxPositionY;

    AUTHORED(FlareUiAnimation, BaseLoopAnimation, flareUiRect, startDelay, animationInfo, minMaxPositionX,
             minMaxPositionY);
};

}  // namespace game
