#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace game {

// A button that slides in from the side and skips something for a rewarded ad. It cannot be pressed while it moves.
class SkipButton : public Component {
public:
    static inline Event<> OnPress;  // after the ad

    void Show();
    void Hide(bool isImmediately);
    bool IsHided() const { return isHided; }

private:
    void OnCreate() override;
    void Button_OnClick();
    void SlideBy(float offset);

    Handle<Button> button;
    Handle<UiRect> uiRect;
    AnimationInfo showAnimationInfo;
    float xOffset = 0.f;

    bool isHided = false;
    std::optional<float> beginXPosition;

    AUTHORED(SkipButton, Component, button, uiRect, showAnimationInfo, xOffset);
};

}  // namespace game
