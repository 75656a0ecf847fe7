/*
 * Hands work to the main thread and turns its failures into reports. The one-argument
 * RunOnMainThread supplies the SDK's report as the error handler and leaves the rest to the longer
 * overload. HandleError posts the report too, so logging and tracking run on the main thread
 * whichever thread found the error.
 */
#include "publisher/sdk/threading/qk_thread_service.h"

#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

void QKThreadService::RunOnMainThread(Action action) {
    const auto report = [](const std::exception& error) {
        HandleError("[RunOnMainThread] error: " + QuorKitDebug::Describe(error));
    };
    RunOnMainThread(std::move(action), report, {});
}

void QKThreadService::RunOnMainThread(Action action, std::function<void(const std::exception&)> onError,
                                      Action onComplete) {
    // The callbacks are moved into the posted work, which may run after this call has returned.
    QKMainThreadDispatcher::Post(
        [action = std::move(action), onError = std::move(onError), onComplete = std::move(onComplete)] {
            try {
                if (action) action();
            } catch (const std::exception& error) {
                if (onError) onError(error);
            }
            // Outside the try, so it follows a caught failure as well as a success.
            if (onComplete) onComplete();
        });
}

void QKThreadService::HandleError(const std::string& message) {
    // Captured by copy, because the caller's string may be gone when the report runs.
    QKMainThreadDispatcher::Post([message] {
        QuorKitDebug::LogError(std::string(TAG) + message);
        QKBridgeManager::TrackException(message);
    });
}

}  // namespace game
