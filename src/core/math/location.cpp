/*
 * Reads a pose from a scene object or puts one on it at once, through tweens or step by step.
 * ApplyLocalLocation tweens the position itself and leaves the rotation, scale and callback to
 * ApplyRotationAndScale, while both forms of ApplyLocation end in Extensions::DoTransform.
 */
#include "core/math/location.h"

#include "core/extensions/scene_objects.h"
#include "engine/tween/tweens.h"
#include "interface/animation/animation_info.h"

namespace game {

Location::Location(const SceneObject& target)
    : Location(target.LocalPosition(), target.LocalEulerAngles(), target.LocalScale()) {}

void Location::ApplyLocalLocationImmediately(SceneObject& target, Vector3 offset) const {
    target.SetLocalPosition(localPosition + offset);
    target.SetLocalEulerAngles(localEulerAngles);
    target.SetLocalScale(scale);
}

void Location::ApplyLocation(SceneObject& target, const AnimationInfo& info, Handle<Object> id, Action callback) const {
    ApplyLocation(target, ZERO, info, id, std::move(callback));
}

void Location::ApplyLocation(SceneObject& target, Vector3 offset, const AnimationInfo& info, Handle<Object> id,
                             Action callback) const {
    Extensions::DoTransform(target, localPosition + offset, localEulerAngles, scale, info, id, std::move(callback));
}

void Location::ApplyLocalLocation(SceneObject& target, const AnimationInfo& info, Handle<Object> id,
                                  Action callback) const {
    info.Setup(Tweens::MoveLocal(target, localPosition, info.duration), id);
    ApplyRotationAndScale(target, info, id, std::move(callback));
}

void Location::ApplyRotationAndScale(SceneObject& target, const AnimationInfo& info, Handle<Object> id,
                                     Action callback) const {
    info.Setup(Tweens::RotateLocal(target, localEulerAngles, info.duration), id);
    // Only the scale tween gets the callback, so it runs once and not for each tween; all of them
    // share the same duration.
    info.Setup(Tweens::Scale(target, scale, info.duration), id).OnComplete(std::move(callback));
}

void Location::MoveTowardsLocation(SceneObject& target, Vector3 offset, float speed, bool isNeedChangeYPosition) const {
    const Vector3 current = target.LocalPosition();
    // The speed is a distance per call, so a caller that wants an even pace has to scale it by the
    // frame time.
    Vector3 next = MoveTowards(current, localPosition + offset, speed);
    // The height is restored after the step, so a height difference still uses up part of it. From
    // (0, 0, 0) towards (3, 4, 0) at speed 1, the target moves 0.6 along x.
    if (!isNeedChangeYPosition) next.y = current.y;
    target.SetLocalPosition(next);
}

}  // namespace game
