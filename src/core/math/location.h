#pragma once

#include "core/game.h"

namespace game {

struct AnimationInfo;

// A pose that can be applied at once, tweened to, or approached step by step. Authored as [position, angles, scale].
struct Location {
    Location() = default;
    Location(Vector3 position, Vector3 eulerAngles, Vector3 localScale = ONE)
        : localPosition(position), localEulerAngles(eulerAngles), scale(localScale) {}
    // Captures the target's local pose.
    explicit Location(const SceneObject& target);

    void ApplyLocalLocationImmediately(SceneObject& target, Vector3 offset = ZERO) const;

    // The tweens carry `id`, and `callback` runs when they end. The first two take the pose as a world pose.
    void ApplyLocation(SceneObject& target, const AnimationInfo& info, Handle<Object> id, Action callback = {}) const;
    void ApplyLocation(SceneObject& target, Vector3 offset, const AnimationInfo& info, Handle<Object> id,
                       Action callback = {}) const;
    void ApplyLocalLocation(SceneObject& target, const AnimationInfo& info, Handle<Object> id,
                            Action callback = {}) const;
    void ApplyRotationAndScale(SceneObject& target, const AnimationInfo& info, Handle<Object> id,
                               Action callback = {}) const;

    // One step of at most `speed` units towards the position plus `offset`.
    void MoveTowardsLocation(SceneObject& target, Vector3 offset, float speed, bool isNeedChangeYPosition) const;

    Vector3 localPosition = ZERO;
    Vector3 localEulerAngles = ZERO;
    Vector3 scale = ONE;

    RECORD(localPosition, localEulerAngles, scale);
};

}  // namespace game
