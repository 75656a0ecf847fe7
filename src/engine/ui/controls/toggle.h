#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

// A switch that each tap flips.
class Toggle final : public Control {
public:
    // Raised for every change, also one made by SetOn.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

private:
    void OnCreate() override;
    void OnTapped() override { SetOn(!isOn); }

    bool isOn = false;
    Handle<Graphic> checkmark;  // shown while on

    AUTHORED(Toggle, Control, isOn, checkmark);
};

}  // namespace engine
