/*
 * Records the object's place relative to the followed one at the start, then each update rebuilds
 * the wanted position from that record.
 */
#include "core/components/local_position_follower.h"

namespace game {

REGISTER(LocalPositionFollower);

void LocalPositionFollower::SetupLocalPosition() {
    localPosition = followTransform->InverseTransformPoint(startPosition);
    direction = Owner().Position() - followTransform->Position();
    canFollow = true;
}

void LocalPositionFollower::OnStart() {
    // Taken before SetupLocalPosition, which reads it.
    startPosition = Owner().Position();
    if (!followTransform) return SetEnabled(false);
    SetupLocalPosition();
}

void LocalPositionFollower::OnUpdate() {
    if (!canFollow || !followTransform) return;
    // With an offset of (2, 0, 0), doubling the followed object's scale moves the first form to 4
    // away, while the second stays at 2.
    const Vector3 wanted = transformType == TransformTypes::TransformPoint
                               ? followTransform->TransformPoint(localPosition)
                               : followTransform->Position() + direction;
    const Vector3 current = Owner().Position();
    // An axis that isn't chosen keeps its current value, so other code can move the object along
    // it.
    Owner().SetPosition(
        {isFollowByX ? wanted.x : current.x, isFollowByY ? wanted.y : current.y, isFollowByZ ? wanted.z : current.z});
}

}  // namespace game
