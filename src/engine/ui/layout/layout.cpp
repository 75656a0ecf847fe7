/*
 * Sizes and places rects from the top of a tree down, in one pass for x and a second for y, so
 * that heights can follow from finished widths. Request only notes the root of the affected tree,
 * and RebuildRequested later arranges each noted root once. Rebuild does one rect immediately.
 */
#include "engine/ui/layout/layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {
namespace {

struct LayoutRequests {
    std::vector<Handle<UiRect>> roots;
    bool isRebuilding = false;
};

Global<LayoutRequests> layoutRequests;

template <class T>
T* EnabledOn(const UiRect& rect) {
    T* component = rect.Owner().GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// The group that places the rect, if any.
LayoutGroup* GroupAround(const UiRect& rect) {
    const UiRect* parent = rect.ParentRect();
    return parent && LayoutGroup::TakesPart(rect) ? EnabledOn<LayoutGroup>(*parent) : nullptr;
}

void ArrangeTree(UiRect& rect, int axis) {
    const LayoutGroup* around = GroupAround(rect);
    // A group that controls this axis has already set the size when the parent was arranged, so it
    // must not be overwritten here.
    if (!around || !around->Controls(axis)) {
        Vector2 size = rect.Size();
        size[axis] = Layout::OwnSize(rect, axis);
        if (size != rect.Size()) rect.SetSize(size);
    }
    // Comes after the rect has its own size and before the children are visited, as they build on
    // what the group gives them.
    if (LayoutGroup* group = EnabledOn<LayoutGroup>(rect)) group->Arrange(axis);
    for (SceneObject* child : rect.Owner().Children()) {
        UiRect* childRect = child->IsActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (childRect) ArrangeTree(*childRect, axis);
    }
}

void ArrangeBothAxes(UiRect& rect) {
    // While this is set Request does nothing, so the sizes being changed cannot queue another
    // rebuild or lengthen the list that RebuildRequested is walking.
    layoutRequests->isRebuilding = true;
    ArrangeTree(rect, 0);
    ArrangeTree(rect, 1);
    layoutRequests->isRebuilding = false;
}

}  // namespace

void Layout::Request(UiRect& rect) {
    if (layoutRequests->isRebuilding || rect.Owner().IsTemplate()) return;
    // Climbs as long as the parent has an enabled group, since a new size can shift everything up
    // to there. A label in a row in a column queues just the column.
    UiRect* root = &rect;
    while (root->ParentRect() && EnabledOn<LayoutGroup>(*root->ParentRect())) root = root->ParentRect();
    if (!EnabledOn<LayoutGroup>(*root) && !EnabledOn<SizeFitter>(*root)) return;

    std::vector<Handle<UiRect>>& roots = layoutRequests->roots;
    if (std::ranges::find(roots, Handle(root)) == roots.end()) roots.emplace_back(root);
}

void Layout::RebuildRequested() {
    for (UiRect* root : layoutRequests->roots) {
        // A root may have been destroyed or deactivated since its request, and is then dropped.
        if (root && root->Owner().IsActiveInHierarchy()) ArrangeBothAxes(*root);
    }
    layoutRequests->roots.clear();
}

void Layout::Rebuild(UiRect& rect) {
    ArrangeBothAxes(rect);
    // The groups around it must still make room for its new size.
    Request(rect);
}

float Layout::PreferredSize(UiRect& rect, int axis) {
    const auto* element = EnabledOn<LayoutElement>(rect);
    // The element answers for each axis separately, so one that sets only x leaves y to the group
    // or the graphic.
    if (element && element->PreferredSize(axis)) return *element->PreferredSize(axis);
    if (const auto* group = EnabledOn<LayoutGroup>(rect)) return group->PreferredSize(axis);
    if (auto* graphic = EnabledOn<Graphic>(rect)) return graphic->PreferredSize(axis);
    return rect.Size()[axis];
}

float Layout::OwnSize(UiRect& rect, int axis) {
    const auto* fitter = EnabledOn<SizeFitter>(rect);
    return fitter && fitter->Fits(axis) ? PreferredSize(rect, axis) : rect.Size()[axis];
}

}  // namespace engine
