#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/ui_element.h"

namespace engine {

// Lines up the active children of its object, which it anchors to its top left corner.
class LayoutGroup : public UiElement {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    const Margins& Padding() const { return padding; }
    void SetPadding(const Margins& value);
    Alignment ChildAlignment() const { return align; }
    void SetChildAlignment(Alignment value);
    // Along the line a controlled child gets its preferred size, stretched by its flexible share or squeezed to fit.
    // Across the line it is as large as the group. Other children keep their sizes.
    void SetControlsWidth(bool value);
    void SetControlsHeight(bool value);
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }

    float PreferredSize(int axis) const;
    void Arrange(int axis);
    static bool TakesPart(const UiRect& child);

protected:
    virtual int LineAxis() const = 0;

private:
    template <class Visit>
    void ForEachMember(const Visit& visit) const;
    float WantedSize(UiRect& child, int axis) const;
    void ArrangeAlong(int axis, float start, float room);
    void ArrangeAcross(int axis, float start, float room);

    float spacing = 0;
    Margins padding;
    Alignment align = Alignment::Center;
    bool controlWidth = false;
    bool controlHeight = false;

    AUTHORED(LayoutGroup, UiElement, spacing, padding, align, controlWidth, controlHeight);
};

// From left to right.
class HorizontalLayout final : public LayoutGroup {
    int LineAxis() const override { return 0; }

    AUTHORED(HorizontalLayout, LayoutGroup);
};

// From top to bottom.
class VerticalLayout final : public LayoutGroup {
    int LineAxis() const override { return 1; }

    AUTHORED(VerticalLayout, LayoutGroup);
};

}  // namespace engine
