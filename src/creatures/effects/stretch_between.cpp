/*
 * Puts the object at one end, facing the other, and stretches it to reach.
 */
#include "creatures/effects/stretch_between.h"

namespace game {

REGISTER(StretchBetween);

void StretchBetween::OnLateUpdate() {
    const Vector3 span = to->Position() - from->Position();
    const Vector3 parentScale = Owner().Parent() ? Owner().Parent()->WorldScale() : ONE;
    const Vector3 thickness = Owner().LocalScale();
    Owner().SetPositionAndRotation(from->Position(), LookRotation(span));
    // The parent's scale is divided out: a span of 6 under a scale of 2 needs 3.
    Owner().SetLocalScale({thickness.x, thickness.y, SafeDivide(Vector3(Length(span)), parentScale).z});
}

}  // namespace game
