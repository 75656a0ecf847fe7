/*
 * Turns gestures into pointer events, each followed by frames in which the game can react. Steer
 * is called once a frame and keeps the finger down between calls, while Tap and Drag end by
 * lifting it.
 */
#include "harness/bot/finger.h"

#include "core/input/joystick.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/ui_rect.h"
#include "harness/bot/peek.h"

namespace harness {

void Finger::Tap(Vector2 point) {
    // A finger still down from steering would keep this from being a fresh press.
    if (Input::IsPointerHeld()) Lift();
    Input::PostPointerDown(point);
    frames.Step(4);
    Lift();
}

void Finger::Drag(Vector2 from, Vector2 to) {
    static constexpr int STEPS = 20;
    Input::PostPointerDown(from);
    frames.Step(4);
    // Starts at 1 and ends at 20, so the last move lands exactly on `to`.
    for (int step = 1; step <= STEPS; ++step) {
        Input::PostPointerMove(Lerp(from, to, static_cast<float>(step) / STEPS));
        frames.Step();
    }
    Lift();
}

// The stick lets go of the finger at a death, and misses one that came down while input was locked.
void Finger::Steer(Vector3 direction) {
    static constexpr float PATIENCE = 0.25f;
    const bool hasStick = Joystick::IsInstanceExist();
    if (hasStick && Input::IsPointerHeld()) {
        const UiRect& ring = *Peek<Handle<UiRect>>(Joystick::Instance(), "background");
        // Half the width on screen: 200 wide at scale 1.5 gives 150, which puts the finger on the
        // ring's rim.
        const float radius = ring.Width() * ring.Owner().WorldScale().x / 2.f;
        Input::PostPointerMove(ring.ScreenCenter() + Normalized(Vector2(direction.x, direction.z)) * radius);
        const bool isFollowing = Joystick::Instance().Direction() != Vector2(0.f);
        secondsIgnored = isFollowing ? 0.f : secondsIgnored + FrameMeter::FRAME_SECONDS;
        // Lift lets the frame pass itself, and the next call presses anew.
        if (secondsIgnored > PATIENCE) return Lift();
    } else if (hasStick) {
        Input::PostPointerDown(Screen::Size() * Vector2(0.5f, 0.2f));
    }
    frames.Step();
}

void Finger::Lift() {
    secondsIgnored = 0.f;
    Input::PostPointerUp();
    frames.Step();
}

}  // namespace harness
