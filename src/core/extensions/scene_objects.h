#pragma once

#include "core/game.h"

namespace game {
struct AnimationInfo;
}

namespace game::Extensions {

// The last layer never matches.
inline bool IsInLayerMask(const SceneObject& object, LayerMask mask) {
    return object.Layer() < LAYER_COUNT - 1 && mask.Contains(object.Layer());
}

inline void DestroySceneObject(const Component* component) {
    DestroyOwner(component);
}

// Rescales the target so that `pivot`, in its parent's space, stays put. The ratio of the x scales serves for all axes.
void ScaleAround(SceneObject& target, Vector3 pivot, Vector3 newScale);

// Tweens the world position and, where given, the world angles and the local scale. `callback` runs when the move ends.
void DoTransform(SceneObject& target, Vector3 newPosition, std::optional<Vector3> newRotation,
                 std::optional<Vector3> newScale, const AnimationInfo& info, Handle<Object> id, Action callback = {});

}  // namespace game::Extensions
