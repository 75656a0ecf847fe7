#pragma once

#include "publisher/rii/layout/rii_ui_config.h"

namespace game {

class RiiDynamicLayoutBuilder;

// Briefly confirms a reward, or that an interstitial was skipped. There is one for each, made at its first use.
class QuorKitRiiNotification : public Component {
public:
    static constexpr float DefaultDuration = 2.f;  // real seconds

    // Both throw when the SDK's assets have no template.
    static QuorKitRiiNotification& GetInstance();
    static QuorKitRiiNotification& GetSkipInstance();

    // Showing it again starts its time anew.
    void Show(const RCRiiRewardItemDTO& reward, const RCRiiUiCustomizationDTO& customization);

private:
    static QuorKitRiiNotification& Create(const SceneObject* original, std::string name);
    SceneObject& ShownObject() const { return root ? *root : Owner(); }
    Routine HideLater();

    static inline Handle<QuorKitRiiNotification> rewardInstance;
    static inline Handle<QuorKitRiiNotification> skipInstance;

    Handle<SceneObject> root;  // may be missing
    Handle<RiiDynamicLayoutBuilder> builder;

    RoutineId hideRoutine{};

    AUTHORED(QuorKitRiiNotification, Component, root, builder);
};

}  // namespace game
