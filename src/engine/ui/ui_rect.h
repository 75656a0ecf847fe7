#pragma once

#include <array>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

// Where a rect hangs in its parent.
enum class Anchor {
    // From one point.
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    // Stretched both ways, from side to side, or from top to bottom.
    Fill,
    TopEdge,
    Row,
    BottomEdge,
    LeftEdge,
    Column,
    RightEdge,
    // By `anchorMin` and `anchorMax`.
    Custom,
};

// Distances inwards from four edges. Authored as [left, top, right, bottom].
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Margins&) const = default;

    RECORD(left, top, right, bottom);
};

// The rectangle of an interface element, in canvas units with y up. It follows the rect of its parent object.
//
// The object's position is the rect's pivot, and the two views always agree: moving the object changes the anchored
// position and the other way round. Scale and rotation are the object's alone. On a screen canvas world positions are
// screen pixels.
class UiRect final : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER - 1;

    // The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const { return Placed().position; }
    float AnchoredX() const { return AnchoredPosition().x; }
    float AnchoredY() const { return AnchoredPosition().y; }
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vector2 Size() const { return Area().Size(); }
    float Width() const { return Area().width; }
    float Height() const { return Area().height; }
    void SetSize(Vector2 value);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    // The size beyond the distance between the anchors: the size itself unless the rect is stretched.
    Vector2 SizeDelta() const { return Placed().size; }
    void SetSizeDelta(Vector2 value);

    // Anchors are fractions of the parent's rect, the pivot is one of this rect. Setting them keeps the anchored
    // position and the size delta.
    Vector2 AnchorMin() const { return Placed().anchorMin; }
    Vector2 AnchorMax() const { return Placed().anchorMax; }
    Vector2 Pivot() const { return pivot; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(Vector2 max) { SetAnchors(AnchorMin(), max); }
    void SetPivot(Vector2 value);
    void FillParent();

    // In the object's own space, so the pivot is at zero.
    Rect Area() const { return Placed().area; }
    // The same without asking the parents first; right for every active rect.
    const Rect& LastArea() const { return area; }
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    UiRect* ParentRect() const;

    // Where a screen point meets the rect's plane, in the object's own space; on any kind of canvas.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The rect's middle in screen pixels, on any kind of canvas.
    Vector2 ScreenCenter() const;

    // Applies the layout groups and size fitters of this object and all below it now, instead of before drawing.
    void RebuildLayout();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    const UiRect& Placed() const;
    void Place();
    void PlaceIn(const UiRect* parent);
    void ExpandShorthand();
    void Set(Vector2& field, Vector2 value);

    Anchor anchor = Anchor::Center;
    Vector2 position{0};
    Vector2 size{100};  // a stretched axis takes its size from `margins` instead
    Margins margins;
    Vector2 pivot{0.5f};
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    // The local position that the rect last gave its object; any other means that the object was moved since.
    // It is among the authored fields only so that copies inherit it.
    Vector2 placedAt{0};

    Rect area;
    Vector2 anchorPoint{0};  // what `position` counts from, in the parent's space
    Handle<const UiRect> placedIn;

    AUTHORED(UiRect, Component, anchor, position, size, margins, pivot, anchorMin, anchorMax, placedAt);
};

}  // namespace engine
