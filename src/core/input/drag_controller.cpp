/*
 * Turns pointer events into static drag events, whose deltas are either the scaled screen step or
 * the distance a ray through the finger travels over the ground.
 */
#include "core/input/drag_controller.h"

#include "core/extensions/vectors.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

REGISTER(DragController);

void DragController::OnBeginDrag(const PointerEvent& event) {
    // Only moves lastMousePosition under the finger, so the next step is not measured from the
    // previous drag's end.
    if (*UseUnderFingerDrag) StepUnderFinger(event.position);
    const Vector2 point = Extensions::ScreenToPoint(event.position);
    OnDragBegin.Raise(point);
    OnProcessDrag.Raise(point, Normalized(event.delta) * defaultZOffset);
}

void DragController::OnDrag(const PointerEvent& event) {
    const Vector2 step = Extensions::ScreenToPoint(event.delta);
    if (Length(step) <= minDragForActive) return;
    const Vector2 delta = *UseUnderFingerDrag ? StepUnderFinger(event.position) : step * sensor;
    OnProcessDrag.Raise(Extensions::ScreenToPoint(event.position), delta);
}

Vector2 DragController::StepUnderFinger(Vector2 screenPoint) {
    constexpr float REACH = 1000.f;
    const Ray ray = mainCamera->ScreenPointToRay(screenPoint);
    const std::optional<CastHit> hit = Physics::Raycast(ray, REACH, layerMask);
    if (!hit || ray.direction.y == 0.f || ray.direction.z == 0.f) return {};

    // Goes back along the ray from the ground to height yDistance: with direction y -2, z 1 and
    // yDistance 3, z drops by 1.5.
    const float z = hit->point.z - std::abs(ray.direction.z / ray.direction.y) * yDistance;
    const float x = ray.origin.x + ray.direction.x / ray.direction.z * std::abs(ray.origin.z - z);
    const Vector3 last = std::exchange(lastMousePosition, Vector3(x, hit->point.y + yDistance, z));
    return {x - last.x, z - last.z};
}

}  // namespace game
