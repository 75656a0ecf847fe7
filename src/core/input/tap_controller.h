/*
 * Forwards pointer down, up and click as static events without arguments, so a listener subscribes
 * to the class, not to an instance, and learns neither the position nor which area was touched.
 */
#pragma once

#include "core/game.h"
#include "engine/ui/events/pointer_handlers.h"

namespace game {

// Publishes the touches on its area.
class TapController : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static inline Event<> OnDown;
    static inline Event<> OnUp;
    static inline Event<> OnClick;

    void OnPointerDown(const PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }

    AUTHORED(TapController, Component);
};

}  // namespace game
