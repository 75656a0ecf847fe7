#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace game {

enum class AxisOptions { Both, Horizontal, Vertical };

// An on-screen stick: a finger that goes down on its area and moves gives a direction of length at most 1.
class Joystick : public Singleton<Joystick>, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const;
    float Vertical() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    // Also lets go of a finger that is still down, which then steers no more.
    void OnPointerUp(const PointerEvent& event = {}) override;

    // Whether a finger put down on the resting ring now would take the stick: it is shown, the input is not held, and
    // nothing that catches touches lies over it. What else stands in for a finger asks this first.
    bool IsWithinReach() const;

    // In the terms in which the ring is placed inside the area.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }

    void Validate(Faults& faults) const override;

    AxisOptions axisOptions = AxisOptions::Both;
    // Gives only -1, 0 or 1 on that axis.
    bool snapX = false;
    bool snapY = false;

protected:
    void OnStart() override;
    // Turns the finger's raw offset, in radii of the ring, into the input.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius);

    Handle<UiRect> background;  // the ring
    Vector2 input{0.f};

private:
    float Snapped(float value, bool isWithinSector) const;
    float AngleFromUp() const;

    float handleRange = 1.f;  // in radii
    float deadZone = 0.f;
    Handle<UiRect> handle;  // the knob, a child of the ring

    Handle<UiRect> baseRect;
    Handle<Canvas> canvas;
    bool isTapped = false;

    AUTHORED(Joystick, Component, handleRange, deadZone, axisOptions, snapX, snapY, background, handle);
};

}  // namespace game
