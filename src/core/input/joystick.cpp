/*
 * Converts a finger's screen position into an offset in ring radii, limits it to length 1 and
 * places the knob to match. Readers get that input per axis, raw or snapped to -1, 0 or 1. A press
 * starts the tracking and a release clears it, and drags in between count only while the stick is
 * held.
 */
#include "core/input/joystick.h"

#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui_rect.h"

namespace game {

REGISTER(Joystick);

namespace {

constexpr Vector2 MIDDLE{0.5f, 0.5f};
// A snapped stick has eight sectors, one around each direction.
constexpr float HALF_SECTOR = 22.5f;

}  // namespace

float Joystick::Horizontal() const {
    if (!snapX) return input.x;
    // True from 22.5 to 157.5 degrees off up, so a push at 45 degrees moves on both axes and one
    // at 10 degrees only vertically.
    return Snapped(input.x, std::abs(AngleFromUp() - 90.f) <= 90.f - HALF_SECTOR);
}

float Joystick::Vertical() const {
    if (!snapY) return input.y;
    return Snapped(input.y, std::abs(AngleFromUp() - 90.f) >= HALF_SECTOR);
}

float Joystick::Snapped(float value, bool isWithinSector) const {
    if (value == 0.f) return 0.f;
    // With a single axis the other component is already zero, so the sector is not asked and any
    // push counts in full.
    return isWithinSector || axisOptions != AxisOptions::Both ? Sign(value) : 0.f;
}

float Joystick::AngleFromUp() const {
    return Angle(Vector3(input, 0.f), UP);
}

void Joystick::OnStart() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = Owner().GetComponent<UiRect>();
    canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");

    background->SetPivot(MIDDLE);
    handle->SetAnchors(MIDDLE, MIDDLE);
    handle->SetPivot(MIDDLE);
    handle->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    isTapped = true;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!isTapped || !canvas) return;
    const Vector2 radius = background->Size() / 2.f;
    // Screen distance over the ring's radius on screen: with radius 100 and scale 2, a finger 100
    // to the right gives x = 0.5.
    input = (event.position - background->ScreenCenter()) / (radius * canvas->ScaleFactor());
    if (axisOptions == AxisOptions::Horizontal) input.y = 0.f;
    if (axisOptions == AxisOptions::Vertical) input.x = 0.f;

    HandleInput(Length(input), Normalized(input), radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/) {
    // A finger on the very centre is off it by a rounding error, which is no input either.
    constexpr float ROUNDING_ERROR = 1e-4f;
    if (magnitude <= std::max(deadZone, ROUNDING_ERROR)) {
        input = {};
    } else if (magnitude > 1.f) {
        input = normalised;
    }
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
    input = {};
    handle->SetAnchoredPosition({});
    isTapped = false;
}

bool Joystick::IsWithinReach() const {
    return IsActiveAndEnabled() && EventSystem::PressTargetAt(background->ScreenCenter()) == &Owner();
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
    const std::optional<Vector2> local = baseRect ? baseRect->ScreenToLocalPoint(screenPoint) : std::nullopt;
    if (!local) return {};
    // Shifts the origin from the area's pivot to the ring's anchor: with pivot 0.5, anchor 0 and
    // width 400, a local x of -50 becomes 150.
    return *local + (baseRect->Pivot() - background->AnchorMax()) * baseRect->Size();
}

void Joystick::Validate(Faults& faults) const {
    faults.Require(background && handle, "a joystick needs its background and its handle");
}

}  // namespace game
