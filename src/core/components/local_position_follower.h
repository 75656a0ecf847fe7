#pragma once

#include "core/game.h"

namespace game {

enum class TransformTypes {
    TransformPoint,      // turns and scales with the followed object
    TransformDirection,  // keeps a fixed offset in the world
};

// Keeps its object where it stood relative to another, on the chosen world axes.
class LocalPositionFollower : public Component {
public:
    // Captures the relation anew.
    void SetupLocalPosition();

    Handle<SceneObject> followTransform;

private:
    void OnStart() override;
    void OnUpdate() override;

    TransformTypes transformType = TransformTypes::TransformPoint;
    bool isFollowByX = false;
    bool isFollowByY = false;
    bool isFollowByZ = false;

    Vector3 startPosition = ZERO;
    Vector3 localPosition = ZERO;
    Vector3 direction = ZERO;
    bool canFollow = false;

    AUTHORED(LocalPositionFollower, Component, followTransform, transformType, isFollowByX, isFollowByY, isFollowByZ);
};

}  // namespace game
