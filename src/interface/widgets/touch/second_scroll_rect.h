#pragma once

#include "core/game.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class ScrollView;
}

namespace game {

// Beside a scroll view that lies inside one of the other axis: hands drags that go across it to the outer view.
class SecondScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Handle<ScrollView> OtherScrollRect;  // when left out: the nearest one above

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Handle<ScrollView> myScrollRect;
    bool scrollOtherHorizontally = false;
    bool scrollOther = false;

    AUTHORED(SecondScrollRect, Component, OtherScrollRect);
};

}  // namespace game
