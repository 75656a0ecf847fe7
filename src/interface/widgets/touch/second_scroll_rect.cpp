/*
 * Decides at the start of a drag which view gets it, and keeps to that until the drag ends.
 */
#include "interface/widgets/touch/second_scroll_rect.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(SecondScrollRect);

void SecondScrollRect::OnCreate() {
    myScrollRect = Owner().GetComponent<ScrollView>();
    scrollOtherHorizontally = myScrollRect->vertical;
    // The search starts at the parent, so that it does not find the view on this object.
    if (!OtherScrollRect && Owner().Parent()) OtherScrollRect = Owner().Parent()->GetComponentInParent<ScrollView>();
}

void SecondScrollRect::OnBeginDrag(const PointerEvent& event) {
    const float dx = std::abs(event.position.x - event.pressPosition.x);
    const float dy = std::abs(event.position.y - event.pressPosition.y);
    // In a vertical view, a drag of 30 across and 10 down goes to the outer view; a tie stays
    // here.
    scrollOther = OtherScrollRect && (scrollOtherHorizontally ? dx > dy : dx < dy);
    if (!scrollOther) return;
    myScrollRect->SetEnabled(false);
    OtherScrollRect->OnBeginDrag(event);
}

void SecondScrollRect::OnDrag(const PointerEvent& event) {
    if (scrollOther) OtherScrollRect->OnDrag(event);
}

void SecondScrollRect::OnEndDrag(const PointerEvent& event) {
    // Only a drag that was handed over switches the own view back on.
    if (!std::exchange(scrollOther, false)) return;
    myScrollRect->SetEnabled(true);
    OtherScrollRect->OnEndDrag(event);
}

}  // namespace game
