/*
 * Creates the SDK's root object on demand, puts its canvas below it, and sends error messages from
 * the log to the analytics while the component is enabled. Initialize must run after the manager
 * has its configuration, because the canvas takes its sorting order from there.
 */
#include "publisher/sdk/qk_ui_manager.h"

#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "publisher/rii/countdown/quor_kit_interstitial_circle_popup.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_ui.h"

namespace game {

namespace {
constexpr double SECONDS_BETWEEN_REPORTS = 6;
}

REGISTER(QKUiManager);

QKUiManager& QKUiManager::Instance() {
    if (!instance) {
        instance = SceneObject::Create("[QuorKit]").AddComponent<QKUiManager>();
        Scenes::KeepAcrossLoads(instance->Owner());
    }
    return *instance;
}

void QKUiManager::Initialize() {
    SceneObject& root = Instance().Owner();
    if (!QuorKitUI::Instance()) {
        SceneObject& canvas = SceneObject::Create("QuorKitUI", &root);
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<QuorKitUI>();
        // Comes after the Canvas is added, since SetupCanvas does nothing without one.
        QKUtils::SetupCanvas(canvas);
    }
    QuorKitInterstitialCirclePopup::GetInstance();
}

void QKUiManager::OnEnable() {
    Log::OnMessage.Add(this, &QKUiManager::Log_OnMessage);
}

void QKUiManager::OnDisable() {
    Log::OnMessage.Remove(this);
}

void QKUiManager::Log_OnMessage(LogLevel level, const std::string& message) {
    if (!IsError(level) || Scenes::IsTearingDown() || Clock::Monotonic() < nextReportTime) return;
    // Set before reporting, so that an error logged by the report itself is dropped instead of
    // coming back here. After a report at 10 s, errors before 16 s are not sent.
    nextReportTime = Clock::Monotonic() + SECONDS_BETWEEN_REPORTS;
    std::string where = Scenes::Active().Name();
    if (!exceptionContext.empty()) where += ", VireoExceptionContext: " + exceptionContext;
    QKBridgeManager::TrackException(message, where);
}

}  // namespace game
