/*
 * Fills a small overlay from a layout and hides it again after a fixed time. The two getters each
 * keep their own copy, made from their own template by Create, which leaves it hidden. Show then
 * lets the builder fill it, activates it and starts the routine that hides it.
 */
#include "publisher/rii/quor_kit_rii_notification.h"

#include "publisher/rii/layout/rii_dynamic_layout_builder.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_assets.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

REGISTER(QuorKitRiiNotification);

QuorKitRiiNotification& QuorKitRiiNotification::GetInstance() {
    if (!rewardInstance)
        rewardInstance = Create(QuorKitAssets::Template(&QuorKitAssets::riiNotification), "[QuorKitRiiNotification]");
    return *rewardInstance;
}

QuorKitRiiNotification& QuorKitRiiNotification::GetSkipInstance() {
    if (!skipInstance)
        skipInstance =
            Create(QuorKitAssets::Template(&QuorKitAssets::riiSkipNotification), "[QuorKitRiiSkipNotification]");
    return *skipInstance;
}

QuorKitRiiNotification& QuorKitRiiNotification::Create(const SceneObject* original, std::string name) {
    // A template object without this component is refused in the same way as a missing one.
    const auto* component = original ? original->GetComponent<QuorKitRiiNotification>() : nullptr;
    if (!component) throw std::logic_error("QuorKit RII notification template is not configured.");
    QuorKitRiiNotification& notification = Instantiate(*component);
    QKUtils::KeepAsOverlay(notification.Owner(), std::move(name));
    notification.ShownObject().SetActive(false);
    return notification;
}

void QuorKitRiiNotification::Show(const RCRiiRewardItemDTO& reward, const RCRiiUiCustomizationDTO& customization) {
    try {
        if (builder) builder->Present(customization, reward, {});
    } catch (const std::exception& error) {
        QuorKitDebug::LogError(fmt::format("RII notification UI setup failed: {0}", error.what()));
        // Leaves before the activation, so a failed layout does not bring up a hidden
        // notification, and one already on screen keeps its running hide time.
        return QKBridgeManager::TrackEvent({.name = "qk_rii_error", .extra1 = "notif_icon", .extra2 = error.what()});
    }
    ShownObject().SetActive(true);
    // Otherwise the routine of an earlier showing would hide this one too soon.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideLater());
}

Routine QuorKitRiiNotification::HideLater() {
    // Counted in real time, so a pause made through the time scale, as by SetVireoPause, does not
    // hold it on screen.
    co_await RealSeconds{DefaultDuration};
    ShownObject().SetActive(false);
}

}  // namespace game
