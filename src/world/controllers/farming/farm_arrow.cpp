/*
 * Places a pointer by its target and shows or hides it through an animation.
 */
#include "world/controllers/farming/farm_arrow.h"

#include "interface/animation/base_animation.h"

namespace game {

REGISTER(FarmArrow);

void FarmArrow::Initialize(Vector3 pointedAtPosition, bool isNeedOverrideArrowOffset, Vector3 overrideArrowOffset) {
    // The override replaces the authored offset and is not added to it.
    Owner().SetPosition(pointedAtPosition + (isNeedOverrideArrowOffset ? overrideArrowOffset : arrowOffset));
    Owner().SetActive(false);
}

void FarmArrow::Toggle(bool isEnabled, Action callback) {
    if (showHideAnimation->IsShow() == isEnabled) return;
    if (isEnabled) {
        Owner().SetActive(true);
        showHideAnimation->Show(std::move(callback));
        return;
    }
    // The object stays active until the hiding has played. It is switched off before the callback,
    // so a callback that gives the arrow back to its pool hands over an inactive one.
    showHideAnimation->Hide(false, WhileAlive([this, callback = std::move(callback)] {
                                Owner().SetActive(false);
                                if (callback) callback();
                            }));
}

}  // namespace game
