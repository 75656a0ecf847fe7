/*
 * Moves the ring around the base stick's logic: to the finger on a press, after it on a long pull,
 * and home on release or level restart.
 */
#include "core/input/floating_joystick.h"

#include "core/level/level.h"
#include "engine/ui/ui_rect.h"

namespace game {

REGISTER(FloatingJoystick);

void FloatingJoystick::OnCreate() {
    Level::OnRestart.Add(this, [this] { OnPointerUp(); });
}

void FloatingJoystick::OnStart() {
    Joystick::OnStart();
    initialAnchoredPosition = background->AnchoredPosition();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
    Joystick::HandleInput(magnitude, normalised, radius);
    if (magnitude <= 1.f || isCenterStatic) return;
    // The base has already cut input to length 1, so at magnitude 1.5 and radius 100 the ring
    // moves 50 towards the finger.
    background->SetAnchoredPosition(background->AnchoredPosition() + input * (magnitude - 1.f) * radius);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    background->SetAnchoredPosition(initialAnchoredPosition);
    Joystick::OnPointerUp(event);
}

}  // namespace game
