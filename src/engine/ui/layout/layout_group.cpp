/*
 * Sizes and places the children of a row or a column, one axis per call. PreferredSize combines
 * what the members want, while Arrange passes the room inside the padding to ArrangeAlong on the
 * group's own line and to ArrangeAcross on the other axis. They visit the members in child order
 * through ForEachMember, and the setters store their value before they request a layout.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

float FlexibleShareOf(const UiRect& child) {
    const auto* element = child.Owner().GetComponent<LayoutElement>();
    return element && element->IsEnabled() ? element->Flexible() : 0;
}

// `start` counts from the parent's left or top edge.
void PlaceMember(UiRect& child, int axis, float start, float length) {
    // Read before the anchors change, so that the length on the other axis carries over.
    Vector2 size = child.Size();
    size[axis] = length;
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    if (axis == 0) {
        child.SetAnchoredX(start + length * child.Pivot().x);
    } else {
        // Here y points up, so distances from the top are negative: start 10, length 40 and pivot
        // 0.25 give -10 - 30 = -40.
        child.SetAnchoredY(-start - length * (1 - child.Pivot().y));
    }
}

}  // namespace

REGISTER(HorizontalLayout);
REGISTER(VerticalLayout);

void LayoutGroup::SetSpacing(float value) {
    spacing = value;
    RequestLayout();
}

void LayoutGroup::SetPadding(const Margins& value) {
    padding = value;
    RequestLayout();
}

void LayoutGroup::SetChildAlignment(Alignment value) {
    align = value;
    RequestLayout();
}

void LayoutGroup::SetControlsWidth(bool value) {
    controlWidth = value;
    RequestLayout();
}

void LayoutGroup::SetControlsHeight(bool value) {
    controlHeight = value;
    RequestLayout();
}

bool LayoutGroup::TakesPart(const UiRect& child) {
    const auto* element = child.Owner().GetComponent<LayoutElement>();
    return child.Owner().IsActiveSelf() && !(element && element->IsEnabled() && element->IsIgnored());
}

template <class Visit>
void LayoutGroup::ForEachMember(const Visit& visit) const {
    for (const SceneObject* child : Owner().Children()) {
        UiRect* rect = child->GetComponent<UiRect>();
        if (rect && TakesPart(*rect)) visit(*rect);
    }
}

float LayoutGroup::WantedSize(UiRect& child, int axis) const {
    return Controls(axis) ? Layout::PreferredSize(child, axis) : Layout::OwnSize(child, axis);
}

// The gap is 0 for the first member only: three members of 20 with spacing 5 need 70 along the
// line, and 20 across it, before padding.
float LayoutGroup::PreferredSize(int axis) const {
    float total = 0;
    float gap = 0;
    ForEachMember([&](UiRect& child) {
        const float wanted = WantedSize(child, axis);
        total = axis == LineAxis() ? total + gap + wanted : std::max(total, wanted);
        gap = spacing;
    });
    return total + padding.Total()[axis];
}

void LayoutGroup::Arrange(int axis) {
    const float start = axis == 0 ? padding.left : padding.top;
    const float room = GetRect().Size()[axis] - padding.Total()[axis];
    if (axis == LineAxis()) {
        ArrangeAlong(axis, start, room);
    } else {
        ArrangeAcross(axis, start, room);
    }
}

void LayoutGroup::ArrangeAlong(int axis, float start, float room) {
    float wanted = 0;
    float shares = 0;
    // One spacing is added up front because each member takes one off, though three members have
    // only two gaps.
    float spare = room + spacing;
    ForEachMember([&](UiRect& child) {
        wanted += WantedSize(child, axis);
        shares += FlexibleShareOf(child);
        spare -= spacing;
    });
    spare -= wanted;

    float squeeze = 1;
    float growthPerShare = 0;
    if (Controls(axis) && spare < 0 && wanted > 0) {
        // Wanting 100 with 20 too little gives 0.8. The floor of 0 prevents negative lengths when
        // the gaps alone exceed the room.
        squeeze = std::max(0.0f, 1 + spare / wanted);
    } else if (Controls(axis) && spare > 0 && shares > 0) {
        growthPerShare = spare / shares;
    } else {
        // Without stretching or squeezing, the alignment decides how much of the spare room comes
        // first; a negative spare moves the start back.
        start += spare * LeadingShare(align)[axis];
    }
    ForEachMember([&](UiRect& child) {
        const float length = WantedSize(child, axis) * squeeze + FlexibleShareOf(child) * growthPerShare;
        PlaceMember(child, axis, start, length);
        start += length + spacing;
    });
}

void LayoutGroup::ArrangeAcross(int axis, float start, float room) {
    ForEachMember([&](UiRect& child) {
        const float length = Controls(axis) ? room : Layout::OwnSize(child, axis);
        PlaceMember(child, axis, start + (room - length) * LeadingShare(align)[axis], length);
    });
}

}  // namespace engine
