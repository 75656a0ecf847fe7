/*
 * Turns pointer events into a look and a tap. Pressing and releasing just change the brightness of
 * the graphic through ShowState, while a click is passed to the subclass's OnTapped if the control
 * is interactable.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float PRESSED_BRIGHTNESS = 0.88f;
constexpr float UNAVAILABLE_BRIGHTNESS = 0.65f;

}  // namespace

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState(false);
}

Graphic* Control::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : Owner().GetComponent<Graphic>();
}

void Control::OnPointerDown(const PointerEvent&) {
    ShowState(true);
}

void Control::OnPointerUp(const PointerEvent&) {
    ShowState(false);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (interactable) OnTapped();
}

void Control::OnEnable() {
    ShowState(false);
}

void Control::OnDisable() {
    ShowState(false);
}

void Control::ShowState(bool isPressed) {
    const float brightness = isPressed ? PRESSED_BRIGHTNESS : 1;
    // Being unavailable outranks being pressed: a press then leaves the brightness at 0.65 instead
    // of 0.88.
    if (Graphic* graphic = TargetGraphic()) graphic->SetBrightness(interactable ? brightness : UNAVAILABLE_BRIGHTNESS);
}

}  // namespace engine
