#pragma once

#include "core/game.h"

namespace game {

// The rest pose of one part of something that breaks.
struct PartPosition {
    Handle<SceneObject> part;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;

    explicit PartPosition(SceneObject& object)
        : part(object),
          localPosition(object.LocalPosition()),
          localRotation(object.LocalRotation()),
          localScale(object.LocalScale()) {}

    void Restore() const {
        part->SetLocalPosition(localPosition);
        part->SetLocalRotation(localRotation);
        part->SetLocalScale(localScale);
    }
};

// What a broken part shrinks to: a body cannot be scaled to nothing.
inline constexpr float BROKEN_PART_SCALE = 0.01f;

}  // namespace game
