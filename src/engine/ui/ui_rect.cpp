/*
 * Works out the place and area of an interface rect from its anchors, pivot, position and size
 * delta inside its parent's area. Place starts at the topmost rect, since a child is measured
 * against its parent's finished area; PlaceIn does the work for one rect and goes on to the
 * children when its area changes. Setters go through Set, which places before and after a change.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

struct AnchorSpan {
    Vector2 min;
    Vector2 max;
};

AnchorSpan SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::Row: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::Column: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        default: {
            const int index = static_cast<int>(anchor);
            // The point presets must count from 0 at the top left, row by row: 5 gives column 2
            // and row 1, the point (1, 0.5).
            const Vector2 point = Vector2(index % 3, 2 - index / 3) / 2.0f;
            return {point, point};
        }
    }
}

Camera* CameraSeeing(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

}  // namespace

REGISTER(UiRect);

void UiRect::SetAnchoredPosition(Vector2 value) {
    Set(position, value);
}

void UiRect::SetSize(Vector2 value) {
    // What the anchors contribute: stretched over a parent 800 wide, a wanted width of 300 needs a
    // size delta of -500.
    const Vector2 span = Size() - size;
    SetSizeDelta(value - span);
}

void UiRect::SetSizeDelta(Vector2 value) {
    Set(size, value);
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    Set(anchorMin, min);
    Set(anchorMax, max);
}

void UiRect::SetPivot(Vector2 value) {
    Set(pivot, value);
}

void UiRect::FillParent() {
    SetAnchors(Vector2(0), Vector2(1));
    SetSizeDelta(Vector2(0));
    SetAnchoredPosition(Vector2(0));
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    const Vector2 min = Area().Min();
    const Vector2 max = area.Max();
    const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

UiRect* UiRect::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<UiRect>() : nullptr;
}

std::optional<Vector2> UiRect::ScreenToLocalPoint(Vector2 screenPoint) const {
    const SceneObject& object = Placed().Owner();
    // A scale of zero has no inverse to bring the point back with.
    if (object.WorldScale().x == 0 || object.WorldScale().y == 0) return std::nullopt;

    const Camera* camera = CameraSeeing(object);
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0), FORWARD};
    const float approach = Dot(ray.direction, object.Forward());
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = Dot(object.Position() - ray.origin, object.Forward()) / approach;
    // A plane behind the camera is not hit; without a camera it may lie on either side of the
    // ray's start.
    if (camera && distance < 0) return std::nullopt;
    return Vector2(object.InverseTransformPoint(ray.PointAt(distance)));
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> local = ScreenToLocalPoint(screenPoint);
    // The call above has placed the rect, so its area is up to date.
    return local && area.Contains(*local);
}

Vector2 UiRect::ScreenCenter() const {
    const Vector3 center = Owner().TransformPoint(Vector3(Area().Center(), 0));
    const Camera* camera = CameraSeeing(Owner());
    return camera ? camera->WorldToScreenPoint(center) : center;
}

void UiRect::RebuildLayout() {
    Layout::Rebuild(*this);
}

void UiRect::OnCreate() {
    Place();
}

void UiRect::OnEnable() {
    Place();
    CanvasContents::NoteStructureChanged();
}

void UiRect::OnParentChanged() {
    Place();
    CanvasContents::NoteStructureChanged();
}

void UiRect::OnChildrenChanged() {
    CanvasContents::NoteStructureChanged();
    Layout::Request(*this);
}

// Placing only brings derived values up to date, so readers may do it.
const UiRect& UiRect::Placed() const {
    const_cast<UiRect*>(this)->Place();
    return *this;
}

void UiRect::Place() {
    UiRect* parent = ParentRect();
    if (parent) parent->Place();
    PlaceIn(parent);
}

void UiRect::PlaceIn(const UiRect* parent) {
    ExpandShorthand();
    const Rect room = parent ? parent->area : Rect();
    const Vector2 newAnchorPoint = room.Min() + room.Size() * glm::mix(anchorMin, anchorMax, pivot);

    const Vector3 local = Owner().LocalPosition();
    const bool hasSameParent = parent && placedIn == parent;
    const bool hasLeftParent = placedIn && !hasSameParent;
    // When the object was moved from outside or has left its parent, its local position wins.
    // Under the same parent it is measured from the old anchor point: moved to 350 with that at
    // 400, it gets -50, which then holds from the new anchor point.
    if (Vector2(local) != placedAt || hasLeftParent) {
        position = Vector2(local) - (hasSameParent ? anchorPoint : newAnchorPoint);
    }
    placedIn = parent;
    anchorPoint = newAnchorPoint;
    placedAt = anchorPoint + position;
    if (Vector2(local) != placedAt) Owner().SetLocalPosition({placedAt, local.z});

    const Vector2 extent = room.Size() * (anchorMax - anchorMin) + size;
    const Rect newArea = Rect::FromCorners(-extent * pivot, extent * (1.0f - pivot));
    // The children are placed by this area alone, so the walk down ends here when it is unchanged.
    if (newArea == area) return;
    area = newArea;
    Layout::Request(*this);
    for (SceneObject* child : Owner().Children()) {
        if (UiRect* rect = child->GetComponent<UiRect>()) rect->PlaceIn(this);
    }
}

// Turns the preset and the margins into plain anchors, position and size delta.
void UiRect::ExpandShorthand() {
    if (anchor == Anchor::Custom && margins == Margins()) return;
    if (anchor != Anchor::Custom) {
        anchorMin = SpanOf(anchor).min;
        anchorMax = SpanOf(anchor).max;
    }
    const Vector2 leading(margins.left, margins.bottom);
    for (const int axis : {0, 1}) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // With margins of 10 left and 30 right the size is -40, and at a pivot of 0.5 the position
        // moves by 10 - 20 = -10. In a parent 800 wide the rect then runs from 10 to 770.
        size[axis] = -margins.Total()[axis];
        position[axis] += leading[axis] + size[axis] * pivot[axis];
    }
    // Cleared so that the margins are not added to the position a second time.
    anchor = Anchor::Custom;
    margins = {};
}

void UiRect::Set(Vector2& field, Vector2 value) {
    // Placing first takes in outside moves and expands the preset, which would otherwise overwrite
    // the new value.
    Place();
    if (field == value) return;
    field = value;
    PlaceIn(placedIn);
}

}  // namespace engine
