/*
 * Moves the content by drags and by its own momentum. OnDrag applies each pointer step at once and
 * also sums it up; OnLateUpdate turns the sum into a smoothed velocity while the drag lasts, and
 * afterwards Coast uses that velocity up. Overshoot, measured between the view and ContentBox,
 * both stiffens a drag past an end and pulls the content back.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Rates are of exponential decay, per second.
constexpr float COASTING_DRAG = 2.5f;
constexpr float OVERSHOOT_DRAG = 25;
constexpr float SPRING_RATE = 12;
constexpr float VELOCITY_SMOOTHING = 20;
constexpr float RESTING_SPEED = 5;         // units a second
constexpr float RESTING_DISTANCE = 0.05f;  // units
// Pulled this share of the view past an end, the content follows the finger no further.
constexpr float LONGEST_PULL = 0.4f;

}  // namespace

REGISTER(ScrollView);

Vector2 ScrollView::NormalizedPosition() const {
    const Rect view = GetRect().Area();
    const Rect box = ContentBox();
    // With a view 400 high and content 1000 high that starts 300 below the view, this is 300 /
    // (1000 - 400) = 0.5.
    return SafeDivide(Vector3(view.Min() - box.Min(), 0), Vector3(box.Size() - view.Size(), 0));
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    // The sizes read below must be those after any pending change of layout.
    content->RebuildLayout();
    StopMovement();
    // Content moves against the position: from 0.5 to 1 with 600 units to spare, the step is -300,
    // which lowers the content until its top is in view.
    Move((NormalizedPosition() - value) * (ContentBox().Size() - GetRect().Size()));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    // Grabbing the content stops its coasting, but a repeated begin during a drag keeps the
    // velocity gathered so far.
    if (!std::exchange(isDragging, IsActiveAndEnabled())) StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> to = GetRect().ScreenToLocalPoint(event.position);
    const std::optional<Vector2> from = GetRect().ScreenToLocalPoint(event.position - event.delta);
    if (!isDragging || !to || !from) return;

    Vector2 step = *to - *from;
    const Vector2 overshoot = Overshoot();
    for (const int axis : {0, 1}) {
        if (step[axis] * overshoot[axis] <= 0) continue;
        // Reached just for steps that lead further out. In a view 400 high the longest pull is
        // 160, so at an overshoot of 80 a step of 10 shrinks to 10 * 0.5 / 2 = 2.5, and at 160 to
        // nothing.
        step[axis] *= Clamp01(1 - std::abs(overshoot[axis]) / (GetRect().Size()[axis] * LONGEST_PULL)) / 2;
    }
    Move(step);
    if (limit == ScrollLimit::Clamped) Move(-Overshoot());
    draggedThisFrame += step * Axes();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

void ScrollView::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(content), "a scroll view needs its content");
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    // Emptied before the early return, so that steps do not pile up over frames without time.
    const Vector2 dragged = std::exchange(draggedThisFrame, Vector2(0));
    if (seconds <= 0 || !content) return;
    if (isDragging) {
        // At 60 frames a second the blend factor is 20 / 60, so one jerky frame does not decide
        // the speed of a fling.
        velocity = Lerp(velocity, dragged / seconds, VELOCITY_SMOOTHING * seconds);
    } else {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    if (Length(velocity) < RESTING_SPEED) StopMovement();
    Move(velocity * seconds);

    const Vector2 overshoot = Overshoot();
    for (const int axis : {0, 1})
        velocity[axis] *= std::exp(-seconds * (overshoot[axis] == 0 ? COASTING_DRAG : OVERSHOOT_DRAG));
    if (Length(overshoot) < RESTING_DISTANCE) return;
    // An elastic end closes a share of the gap that depends on the time passed: about 18% in a
    // sixtieth of a second.
    Move(-overshoot * (limit == ScrollLimit::Clamped ? 1 : 1 - std::exp(-seconds * SPRING_RATE)));
}

void ScrollView::Move(Vector2 step) {
    if (step != Vector2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step * Axes());
}

// In this object's space. Content smaller than the view counts as filling it, from the side of its pivot.
Rect ScrollView::ContentBox() const {
    const std::array<Vector3, 4> corners = content->WorldCorners();
    const Rect box =
        Rect::FromCorners(Owner().InverseTransformPoint(corners[0]), Owner().InverseTransformPoint(corners[2]));
    // Content 100 high in a view of 400 lacks 300. With its pivot at 1 the box grows downwards by
    // all 300, so the content rests at the top.
    const Vector2 lacking = glm::max(GetRect().Size() - box.Size(), 0.0f);
    return Rect::FromCorners(box.Min() - lacking * content->Pivot(), box.Max() + lacking * (1.0f - content->Pivot()));
}

// How far the content has moved past the position at which one of its ends meets the view's edge.
Vector2 ScrollView::Overshoot() const {
    const Vector3 scale = Owner().WorldScale();
    if (limit == ScrollLimit::None || scale.x == 0 || scale.y == 0) return Vector2(0);
    const Rect view = GetRect().Area();
    const Rect box = ContentBox();
    // Positive when a gap opens at the left or bottom, negative at the right or top. As the box is
    // no smaller than the view, at most one term counts per axis.
    return (glm::max(box.Min() - view.Min(), 0.0f) + glm::min(box.Max() - view.Max(), 0.0f)) * Axes();
}

}  // namespace engine
