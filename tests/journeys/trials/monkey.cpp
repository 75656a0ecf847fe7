/*
 * Plays random acts, drawn by weight, until enough frames have passed, and then puts back what the
 * acts may have left changed. The acts post raw input, move the clock, resize the window or run
 * frames of odd length, and they share one finger and one stream of dice. Some leave a pointer or
 * a key down on purpose, so an act can't count on a clean start. Points are aimed at a button or a
 * unit where there is one and fall back to any point of the screen.
 */
#include "journeys/trials/monkey.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "harness/drive/object_report.h"
#include "journeys/trials/odd_values.h"
#include "meta/merge/units/unit_info.h"

namespace game {

void Monkey::Play(int frameCount) {
    static constexpr std::pair<void (Monkey::*)(), int> WEIGHTED_ACTS[] = {
        {&Monkey::TapButton, 10}, {&Monkey::HammerButtons, 4}, {&Monkey::TapAnywhere, 4}, {&Monkey::Scribble, 4},
        {&Monkey::CarryUnit, 5},  {&Monkey::PressKey, 4},      {&Monkey::Type, 1},        {&Monkey::Pause, 2},
        {&Monkey::MoveClock, 1},  {&Monkey::ResizeWindow, 1},  {&Monkey::Stutter, 1},     {&Monkey::Wait, 3}};
    std::vector<void (Monkey::*)()> acts;
    // Each act is listed as many times as its weight, so an even pick follows the weights: they
    // add up to 40, and TapButton with 10 gets a quarter of the picks.
    for (const auto& [act, weight] : WEIGHTED_ACTS) acts.insert(acts.end(), weight, act);

    const Vector2Int screen = Screen::Size();
    // Some acts run no frame and others run dozens, so the end is a frame number and the last act
    // may overshoot it.
    for (const int64_t end = Time::Frame() + frameCount; Time::Frame() < end;) (this->*PickFrom(acts, dice))();
    // PressKey leaves about a fifth of its keys down, so every key is released here.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) Input::PostKey(static_cast<Key>(key), false);
    Screen::Resize(screen.x, screen.y);
    finger.Lift();
}

void Monkey::TapButton() {
    finger.Tap(PointOfAnyButton());
}

// Faster than any animation, and sometimes twice within a frame.
void Monkey::HammerButtons() {
    const Vector2 points[] = {PointOfAnyButton(), PointOfAnyButton()};
    for (int taps = dice.Range(2, 7); taps > 0; --taps) {
        // An earlier act may have left the pointer down, and it has to be up for the next line to
        // be a new press.
        Input::PostPointerUp();
        Input::PostPointerDown(PickFrom(points, dice));
        Input::PostPointerUp();
        frames.Step(dice.Range(0, 3));
    }
}

void Monkey::TapAnywhere() {
    finger.Tap(AnyPoint());
}

// The finger stays down, so that the next act meets a drag under way.
void Monkey::Scribble() {
    if (!Input::IsPointerHeld()) Input::PostPointerDown(AnyPoint());
    for (int strokes = dice.Range(1, 4); strokes > 0; --strokes) {
        frames.Step(dice.Range(1, 20));
        // Strokes reach a fifth of the screen past each edge: on a width of 540, x runs from -108
        // to 648.
        Input::PostPointerMove(AnyPoint() * 1.4f - Screen::Size() * 0.2f);
    }
}

void Monkey::CarryUnit() {
    finger.Lift();
    Input::PostPointerDown(PointOfAnyUnit());
    frames.Step(dice.Range(1, 6));
    Input::PostPointerMove(dice.Value() < 0.7f ? PointOfAnyUnit() : AnyPoint());
    frames.Step(dice.Range(1, 12));
    if (dice.Value() < 0.8f) finger.Lift();
}

void Monkey::PressKey() {
    const auto key = static_cast<Key>(dice.Range(0, static_cast<int>(Key::Count)));
    Input::PostKey(key, true);
    frames.Step(dice.Range(0, 10));
    if (dice.Value() < 0.8f) Input::PostKey(key, false);
}

void Monkey::Type() {
    static constexpr std::string_view TEXTS[] = {"7", "-5", "99999999999", "1e38", "nan", "é<b>"};
    Input::PostText(PickFrom(TEXTS, dice));
}

void Monkey::Pause() {
    Application::SetPaused(true);
    if (dice.Value() < 0.5f) MoveClock();
    Application::SetPaused(false);
}

// From a second to thirty years, either way.
void Monkey::MoveClock() {
    const float sign = dice.Value() < 0.4f ? -1.f : 1.f;
    // The exponent is drawn evenly, so a jump of seconds is as likely as one of years.
    Clock::Shift(TimeSpan::FromSeconds(sign * std::pow(10.f, dice.Range(0.f, 9.f))));
}

void Monkey::ResizeWindow() {
    static constexpr Vector2Int SIZES[] = {{540, 960}, {412, 960}, {180, 320}, {768, 1024}, {1920, 1080}};
    const Vector2Int size = PickFrom(SIZES, dice);
    Screen::Resize(size.x, size.y);
}

void Monkey::Stutter() {
    static constexpr float FRAME_SECONDS[] = {0.f, 0.001f, 0.25f, 30.f};
    Application::RunFrame(PickFrom(FRAME_SECONDS, dice));
}

void Monkey::Wait() {
    frames.Step(dice.Range(1, 60));
}

Vector2 Monkey::AnyPoint() {
    return Screen::Size() * Vector2{dice.Value(), dice.Value()};
}

Vector2 Monkey::PointOfAnyButton() {
    const std::vector<Button*> buttons = ReachableButtons();
    return buttons.empty() ? AnyPoint() : PickFrom(buttons, dice)->GetRect().ScreenCenter();
}

Vector2 Monkey::PointOfAnyUnit() {
    const std::vector<UnitInfo*> units = Scenes::FindAll<UnitInfo>();
    return units.empty() ? AnyPoint() : harness::ScreenPointOf(PickFrom(units, dice)->Owner()).value_or(AnyPoint());
}

}  // namespace game
