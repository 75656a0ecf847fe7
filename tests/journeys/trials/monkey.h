#pragma once

#include "harness/bot/finger.h"

namespace game {

// Does whatever a hand and a desktop can do to the running game, at random and with no patience.
class Monkey {
public:
    Monkey(harness::FrameMeter& meter, RandomStream& stream) : frames(meter), finger(meter), dice(stream) {}

    // For at least that many frames. It leaves the game running, with nothing held.
    void Play(int frameCount);

private:
    void TapButton();
    void HammerButtons();
    void TapAnywhere();
    void Scribble();
    void CarryUnit();
    void PressKey();
    void Type();
    void Pause();
    void MoveClock();
    void ResizeWindow();
    void Stutter();
    void Wait();

    Vector2 AnyPoint();
    Vector2 PointOfAnyButton();
    Vector2 PointOfAnyUnit();

    harness::FrameMeter& frames;
    harness::Finger finger;
    RandomStream& dice;
};

}  // namespace game
