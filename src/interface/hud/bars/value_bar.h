#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

// The counter of one currency. It slides in from the edge of the screen, and bounces when a reward lands in it.
class ValueBar : public Component {
public:
    void Show();
    virtual void Hide(bool isImmediately = false);
    virtual void ValueCollected();
    void ChangeCount(float count);

    // Where flights aim: in the viewport for those in the world, on the canvas for the others.
    virtual Vector3 ValueViewPortPosition() const;
    Vector3 CoinPosition() const { return coinTransform->Position(); }

    UiRect& GetRect() const;
    Vector2 BeginPosition() const { return beginPosition; }
    bool IsShowed() const { return isShowed; }
    bool IsNeedMoveDownForCorrect() const { return isNeedMoveDownForCorrect; }

protected:
    void OnCreate() override;
    static Vector3 ToViewport(Vector3 canvasPoint);
    // How far the sliding part still is from its shown place, on the screen.
    float RemainingSlide() const;

private:
    Tween SlideTo(float x);

    bool shouldUseShortAmountText = true;
    bool isNeedMoveDownForCorrect = true;  // takes a place in the stack of shown bars
    Handle<Label> coinText;
    Handle<SceneObject> coinTransform;
    float endScale = 1.2f;
    AnimationInfo bounceAnimationInfo;
    AnimationInfo bounceHideAnimationInfo;
    AnimationInfo showAnimationInfo;
    Handle<UiRect> uiRect;           // is stacked
    Handle<UiRect> animationUiRect;  // slides and bounces inside it
    Handle<UiRect> coinUiRect;
    float xOffset = 0.f;  // the slide goes this far to the left
    bool isNeedDisableOnHide = true;

    Vector2 beginPosition;
    bool isShowed = false;
    float startScale = 1.f;
    Object coinCollectedId;

    AUTHORED(ValueBar, Component, shouldUseShortAmountText, isNeedMoveDownForCorrect, coinText, coinTransform, endScale,
             bounceAnimationInfo, bounceHideAnimationInfo, showAnimationInfo, uiRect, animationUiRect, coinUiRect,
             xOffset, isNeedDisableOnHide);
};

}  // namespace game
