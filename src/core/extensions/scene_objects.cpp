/*
 * Scales an object about a chosen point, and tweens its position, angles and scale with one set of
 * animation settings.
 */
#include "core/extensions/scene_objects.h"

#include "engine/tween/tweens.h"
#include "interface/animation/animation_info.h"

namespace game::Extensions {

void ScaleAround(SceneObject& target, Vector3 pivot, Vector3 newScale) {
    const float oldScale = target.LocalScale().x;
    target.SetLocalScale(newScale);
    // The offset from the pivot grows with the scale: pivot 2, position 5 and a scale going from 1
    // to 2 give 2 + 3 * 2 = 8. An old scale of 0 has no ratio, so the position is left alone.
    if (oldScale != 0.f) target.SetLocalPosition(pivot + (target.LocalPosition() - pivot) * (newScale.x / oldScale));
}

void DoTransform(SceneObject& target, Vector3 newPosition, std::optional<Vector3> newRotation,
                 std::optional<Vector3> newScale, const AnimationInfo& info, Handle<Object> id, Action callback) {
    // The callback hangs on the move because that is the one tween made in every case.
    info.Setup(Tweens::Move(target, newPosition, info.duration), id).OnComplete(std::move(callback));
    if (newRotation) info.Setup(Tweens::Rotate(target, *newRotation, info.duration), id);
    if (newScale) info.Setup(Tweens::Scale(target, *newScale, info.duration), id);
}

}  // namespace game::Extensions
