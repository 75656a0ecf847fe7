// A component hears the finger by deriving publicly from any of these interfaces.
//
// A touch hits the frontmost graphic that catches touches. From there each kind of event goes to the nearest object,
// itself or above, that has an enabled handler for it, and to all such handlers on that object. Drags and the release
// go to the objects that were found at the press, wherever the finger is by then.
#pragma once

#include "engine/math/math.h"

namespace engine {

// Screen pixels from the lower left.
struct PointerEvent {
    Vector2 position{0};
    Vector2 delta{0};  // since the previous event
    Vector2 pressPosition{0};
};

class PointerHandler {
protected:
    virtual ~PointerHandler() = default;
};

class PointerDownHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Also called early, when the press turns into a drag of another object.
class PointerUpHandler : public virtual PointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// After the release, when that is still over the pressed object.
class PointerClickHandler : public virtual PointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class BeginDragHandler : public virtual PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

// At most once a frame, while the finger moves.
class DragHandler : public virtual PointerHandler {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler : public virtual PointerHandler {
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
