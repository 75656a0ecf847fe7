/*
 * Ties a component to the rect of its object and asks for a new layout when it is enabled or
 * disabled.
 */
#include "engine/ui/ui_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/canvas_contents.h"
#include "engine/ui/layout/layout.h"

namespace engine {

UiRect& UiElement::GetRect() const {
    if (!ownRect) ownRect = Owner().GetComponent<UiRect>();
    if (!ownRect) {
        ownRect = Owner().AddComponent<UiRect>();
        // Without a parent's rect there is nothing to fill, and the new rect stays as it is.
        if (ownRect->ParentRect()) ownRect->FillParent();
    }
    return *ownRect;
}

void UiElement::OnCreate() {
    GetRect();
}

void UiElement::OnEnable() {
    CanvasContents::NoteStructureChanged();
    RequestLayout();
}

void UiElement::OnDisable() {
    RequestLayout();
}

void UiElement::RequestLayout() const {
    if (ownRect) Layout::Request(*ownRect);
}

}  // namespace engine
