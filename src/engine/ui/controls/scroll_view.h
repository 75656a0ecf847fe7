#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {

// What happens at the ends of the content.
enum class ScrollLimit { Elastic, Clamped, None };

// Lets the finger drag and fling `content`, a rect below this object, within this object's rect. It does not clip:
// add a RectClip. The content may be moved or resized at any time, also in the middle of a drag.
// The drag handlers are public so that a nested view can forward a drag to its outer one.
class ScrollView final : public UiElement, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    bool horizontal = false;
    bool vertical = true;

    UiRect& Content() const { return *content; }
    // From (0, 0) with the content's lower left corner in view to (1, 1) with its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    void StopMovement() { velocity = Vector2(0); }
    bool IsDragging() const { return isDragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Validate(Faults& faults) const override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void Coast(float seconds);
    void Move(Vector2 step);
    Vector2 Axes() const { return Vector2(horizontal, vertical); }
    Rect ContentBox() const;
    Vector2 Overshoot() const;

    Handle<UiRect> content;
    ScrollLimit limit = ScrollLimit::Elastic;

    Vector2 velocity{0};  // units a second
    Vector2 draggedThisFrame{0};
    bool isDragging = false;

    AUTHORED(ScrollView, UiElement, content, horizontal, vertical, limit);
};

}  // namespace engine
