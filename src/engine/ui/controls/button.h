/*
 * A control that raises an event for each tap it accepts.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Button final : public Control {
public:
    Event<> OnClick;

private:
    void OnTapped() override { OnClick.Raise(); }

    AUTHORED(Button, Control);
};

}  // namespace engine
