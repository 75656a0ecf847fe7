#pragma once

#include "core/game.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;
class EffectHandler;

// The button that shortens all waits for an ad. It is there only while they add up to enough.
class SkipTimeOffer : public Component {
public:
    static constexpr std::string_view MINUTE_KEY = "mergewindow_minute";

    void ShowMinutes() const;
    void CheckSkipButton();
    void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SkipButton_OnClick();

    float checkSkipButtonTime = 10.f;  // seconds
    Handle<Button> skipButton;
    Handle<BaseAnimation> skipButtonAnimation;
    Handle<EffectHandler> skipButtonEffect;
    Handle<Label> skipButtonText;

    bool isSkipButtonActive = false;
    float currentTime = 0.f;

    AUTHORED(SkipTimeOffer, Component, checkSkipButtonTime, skipButton, skipButtonAnimation, skipButtonEffect,
             skipButtonText);
};

}  // namespace game
