#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class BaseLoopAnimation;

// The overlay of a bonus level: its intro, during which input is locked, and the time that is left.
class BonusLevelUIController : public Component {
public:
    static inline Event<> OnBonusLevelUIShow;
    static inline Event<> OnBonusUICountDownReady;  // the coin counter may appear
    static inline Event<> OnBonusLevelTitleHide;    // the countdown may start

    void Init(SceneObject& joystickObject);
    void Show();
    void UpdateBonusLevelTime(float newTime);

    void Validate(Faults& faults) const override;

private:
    void OnStart() override { ShowVariant(isFirstOnStart); }
    void OnUpdate() override;
    void PlayIntro(const AnimationList& intro, float controlsDelay, float counterDelay, float countDownDelay);
    void ShowTimeUntilTitleHides();
    void ShowVariant(bool isFirst);
    void BonusLevelController_OnFeverModeStart();
    void BonusLevelController_OnBonusLevelEnd();

    Handle<Label> timeText;
    // The intro of a bonus level that follows a won level, and its delays in seconds.
    AnimationList showOnBonusLevel;
    float activateControllsTime = 0.f;
    float showCoinsCounter = 0.f;
    float startCountDownTime = 0.f;
    // The same for one that is a level of its own.
    AnimationList showOnCreatureLevel;
    float superCreatureActivateControllsTime = 0.f;
    float superCreatureshowCoinsCounter = 0.f;
    float superCreaturestartCountDownTime = 0.f;
    AnimationList feverModeAnimations;
    std::vector<Handle<BaseLoopAnimation>> feverLoopAnimations;
    // Two looks, between which the key C switches.
    bool isFirstOnStart = true;
    std::vector<Handle<SceneObject>> firstVariant;
    std::vector<Handle<SceneObject>> secondVariant;

    Handle<SceneObject> joyStick;

    AUTHORED(BonusLevelUIController, Component, timeText, showOnBonusLevel, activateControllsTime, showCoinsCounter,
             startCountDownTime, showOnCreatureLevel, superCreatureActivateControllsTime, superCreatureshowCoinsCounter,
             superCreaturestartCountDownTime, feverModeAnimations, feverLoopAnimations, isFirstOnStart, firstVariant,
             secondVariant);
};

}  // namespace game
