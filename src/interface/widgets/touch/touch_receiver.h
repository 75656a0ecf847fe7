#pragma once

#include "core/game.h"
#include "engine/ui/events/pointer_handlers.h"

namespace game {

// Passes on what the finger does on its element, for screens that steer something by it.
class TouchReceiver : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Event<const PointerEvent&> OnPointerDownEvent;
    Event<const PointerEvent&> OnPointerUpEvent;
    Event<const PointerEvent&> OnDragEvent;

    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragEvent.Raise(event); }

    AUTHORED(TouchReceiver, Component);
};

// The same for those that only need to know that the element is touched.
class LocalTouchController : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Event<> OnTouchDown;
    Event<> OnTouchUp;

    void OnPointerDown(const PointerEvent&) override { OnTouchDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnTouchUp.Raise(); }

    AUTHORED(LocalTouchController, Component);
};

}  // namespace game
