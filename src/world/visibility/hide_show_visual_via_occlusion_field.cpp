/*
 * Can hide its objects and components on creation or enabling, at once or after a delay, then lets
 * trigger contacts switch them. A touch during the delay cancels the pending hide.
 */
#include "world/visibility/hide_show_visual_via_occlusion_field.h"

#include "engine/tween/tweens.h"

namespace game {

REGISTER(HideShowVisualViaOcclusionField);

void HideShowVisualViaOcclusionField::OnCreate() {
    Owner().SetLayer(OCCLUSION_COLLISION_LAYER_NUMBER);
    if (isNeedDisableOnAwake) Disable();
}

void HideShowVisualViaOcclusionField::OnEnable() {
    if (isNeedDisableOnEnable) Disable();
}

void HideShowVisualViaOcclusionField::Disable() {
    wasTriggerCollision = false;
    if (!*CanHideOcclusion) return;
    if (delayFoDisable <= 0.f) return SetShown(false);
    Tweens::After(this, delayFoDisable, [this] {
        // A field that already covers the decoration reports its enter during the wait. Without
        // this check the timer would hide something still inside the field.
        if (!wasTriggerCollision) SetShown(false);
    });
}

void HideShowVisualViaOcclusionField::OnTriggerEnter(Collider&) {
    wasTriggerCollision = true;
    SetShown(true);
}

void HideShowVisualViaOcclusionField::OnTriggerExit(Collider&) {
    if (!*CanHideOcclusion) return;
    wasTriggerCollision = true;
    SetShown(false);
}

void HideShowVisualViaOcclusionField::SetShown(bool isShown) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(isShown);
    }
    for (Component* component : components) {
        if (component) component->SetEnabled(isShown);
    }
}

}  // namespace game
