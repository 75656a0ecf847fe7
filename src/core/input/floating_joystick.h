#pragma once

#include "core/input/joystick.h"

namespace game {

// A joystick whose ring jumps to where the finger goes down, and is dragged along when the finger leaves it.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event = {}) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius) override;

    bool isCenterStatic = false;  // the ring stays where the press put it

    Vector2 initialAnchoredPosition{0.f};

    AUTHORED(FloatingJoystick, Joystick, isCenterStatic);
};

}  // namespace game
