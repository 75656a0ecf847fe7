#pragma once

#include "core/game.h"

namespace game {

// Switches a decoration's objects and components on only while its collider touches the occlusion field.
class HideShowVisualViaOcclusionField : public Component {
public:
    static constexpr int OCCLUSION_COLLISION_LAYER_NUMBER = 17;

    // While off, nothing is hidden. Each level's occlusion field turns it on again.
    static inline Global<bool> CanHideOcclusion{true};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Disable();
    void SetShown(bool isShown);

    std::vector<Handle<SceneObject>> objects;
    std::vector<Handle<Component>> components;
    bool isNeedDisableOnAwake = true;
    bool isNeedDisableOnEnable = false;
    float delayFoDisable = 0.5f;  // seconds for the field to report that it is there

    bool wasTriggerCollision = false;

    AUTHORED(HideShowVisualViaOcclusionField, Component, objects, components, isNeedDisableOnAwake,
             isNeedDisableOnEnable, delayFoDisable);
};

}  // namespace game
