/*
 * Runs the overlay of a bonus level. Init hands over the joystick and subscribes to the level's
 * events, and has to come before Show, which switches that joystick off. Show locks the input and
 * picks one of two intros with its own delays, after which the controls come back and the coin
 * counter and countdown are announced. The time on the label comes from the level's event or, for
 * a level of its own, also from a tween started here.
 */
#include "interface/hud/game/bonus_level_ui_controller.h"

#include "core/modes/bonus/bonus_level_controller.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "interface/animation/loops/base_loop_animation.h"
#include "interface/windows/touch_manager.h"

namespace game {

REGISTER(BonusLevelUIController);

namespace {

// A show time of zero marks an animation that is to be hidden, so one list can bring some parts in
// and take others away.
void PlayOrHide(const AnimationList& animations) {
    for (BaseAnimation* animation : animations) {
        if (animation->ShowTime() > 0.f) {
            animation->Play();
        } else {
            animation->Hide();
        }
    }
}

}  // namespace

void BonusLevelUIController::Init(SceneObject& joystickObject) {
    joyStick = joystickObject;
    BonusLevelController::OnBonusLevelTimeChange.Add(this, &Self::UpdateBonusLevelTime);
    BonusLevelController::OnFeverModeStart.Add(this, &Self::BonusLevelController_OnFeverModeStart);
    BonusLevelController::OnBonusLevelEnd.Add(this, &Self::BonusLevelController_OnBonusLevelEnd);
}

void BonusLevelUIController::Show() {
    joyStick->SetActive(false);
    // The lock is taken in the name of this object and released in the same name by PlayIntro.
    TouchManager::DisableInput(this);
    OnBonusLevelUIShow.Raise();
    if (BonusLevelController::IsBonusLevelAfterLevelEnd()) {
        PlayIntro(showOnBonusLevel, activateControllsTime, showCoinsCounter, startCountDownTime);
    } else {
        PlayIntro(showOnCreatureLevel, superCreatureActivateControllsTime, superCreatureshowCoinsCounter,
                  superCreaturestartCountDownTime);
        ShowTimeUntilTitleHides();
    }
}

void BonusLevelUIController::PlayIntro(const AnimationList& intro, float controlsDelay, float counterDelay,
                                       float countDownDelay) {
    PlayOrHide(intro);
    // The three sequences run side by side, so each delay counts from the start of the intro and
    // not from the end of the one before.
    Tweens::Sequence(this).Interval(controlsDelay).Call([this] {
        joyStick->SetActive(true);
        TouchManager::EnableInput(this);
    });
    Tweens::Sequence(this).Interval(counterDelay).Call([] { OnBonusUICountDownReady.Raise(); });
    Tweens::Sequence(this).Interval(countDownDelay).Call([] { OnBonusLevelTitleHide.Raise(); });
}

// A level of its own has no countdown to follow that delay, so the delay is its whole time.
void BonusLevelUIController::ShowTimeUntilTitleHides() {
    const float seconds = superCreaturestartCountDownTime;
    UpdateBonusLevelTime(seconds);
    // Going linearly from `seconds` to zero in `seconds` keeps the label in step with the tweens'
    // clock.
    Tweens::Value(this, seconds, 0.f, seconds, [this](float left) { UpdateBonusLevelTime(left); }).Ease(Easing::Linear);
}

void BonusLevelUIController::UpdateBonusLevelTime(float newTime) {
    // Fractions are dropped and negative times become zero: 65.9 shows as 1:05. Minutes wrap at
    // 60, so 3600 seconds show as 0:00.
    const int seconds = TruncateToInt(std::max(newTime, 0.f));
    timeText->SetText(Format("{0:D1}:{1:D2}", seconds / 60 % 60, seconds % 60));
}

void BonusLevelUIController::OnUpdate() {
    // The first object of the first look tells which look is on, so the list must not be empty
    // here.
    if (Input::WasKeyPressed(Key::C) && !firstVariant.empty()) ShowVariant(!firstVariant.front()->IsActiveSelf());
}

void BonusLevelUIController::ShowVariant(bool isFirst) {
    for (const auto& object : firstVariant) object->SetActive(isFirst);
    for (const auto& object : secondVariant) object->SetActive(!isFirst);
}

void BonusLevelUIController::BonusLevelController_OnFeverModeStart() {
    PlayOrHide(feverModeAnimations);
    for (const auto& loop : feverLoopAnimations) loop->StartAnimation();
}

void BonusLevelUIController::BonusLevelController_OnBonusLevelEnd() {
    for (const auto& loop : feverLoopAnimations) loop->StopAnimation();
}

void BonusLevelUIController::Validate(Faults& faults) const {
    // Equal delays are refused too: the controls have to return strictly before the title hides.
    faults.Require(superCreatureActivateControllsTime < superCreaturestartCountDownTime,
                   "the level would be over before the player can steer");
    faults.Require(!firstVariant.empty(), "firstVariant needs an object, by which the look is switched");
}

}  // namespace game
