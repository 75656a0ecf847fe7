/*
 * Holds an on/off state and mirrors it in the checkmark; OnCreate shows the authored state without
 * raising the event.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

REGISTER(Toggle);

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    SetOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetEnabled(isOn);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    SetOnWithoutNotify(isOn);
}

}  // namespace engine
