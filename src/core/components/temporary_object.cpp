/*
 * Counts time while updating, then hides the object if it has an animation for that, and destroys
 * it.
 */
#include "core/components/temporary_object.h"

#include "interface/animation/base_animation.h"

namespace game {

REGISTER(TemporaryObject);

void TemporaryObject::OnEnable() {
    currentTime = 0.f;
    isNeedCount = true;
}

void TemporaryObject::OnUpdate() {
    if (!isNeedCount) return;
    currentTime += Time::Delta();
    if (currentTime < lifeDuration) return;

    // Cleared first, so updates during the hide animation don't start it again.
    isNeedCount = false;
    if (!hideAnimation) return Vanish();
    hideAnimation->Hide(false, WhileAlive([this] { Vanish(); }));
}

void TemporaryObject::Vanish() {
    // Raised before the destruction, so listeners can still use the object.
    OnDestroying.Raise();
    Destroy(Owner());
}

}  // namespace game
