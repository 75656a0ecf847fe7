/*
 * Passes sign-in requests and queries to the platform's plugin, and turns the exceptions it throws
 * into warnings with a default value or into a failure answer. Authenticate hands the plugin a
 * callback object that owns a copy of the handlers. The plugin's answers then go through the
 * VireoMainThreadDispatcher queue and reach the handlers in an update on the main thread. Failures
 * met in Authenticate itself skip the queue, so a caller must be ready for onFailed to run inside
 * its own call.
 */
#include "publisher/auth/bridges/gpgs_bridge.h"

#include "publisher/auth/bridges/vireo_main_thread_dispatcher.h"
#include "publisher/auth/platform_auth_result.h"
#include "publisher/facade/quor_kit_app.h"
#include "publisher/sdk/device/platform.h"
#include "publisher/sdk/device/sign_in_plugin.h"
#include "publisher/sdk/qk_utils.h"

namespace game {

namespace {

void LogBridge(std::string_view message, LogLevel level = LogLevel::Info) {
    Log::Write(level, fmt::format("{} {}", GPGSBridge::LogPrefix, message));
}

// A failure is logged after `complaint`, and gives the default of the result's type.
template <class Call>
auto TryPlugin(const std::string& complaint, Call call) -> std::invoke_result_t<Call, SignInPlugin&> {
    try {
        return std::invoke(call, Platform::Current().SignIn());
    } catch (const std::exception& error) {
        LogBridge(complaint + error.what(), LogLevel::Warning);
        // Value-initialised: false for a bool, an empty string for a text, and nothing at all for
        // a call that returns void.
        return std::invoke_result_t<Call, SignInPlugin&>();
    }
}

std::string DeviceText() {
    const DeviceInfo& device = Platform::Current().Device();
    return fmt::format("appId={}, appVersion={}, vireo={}, device={}, os={}", Handle(QuorKitApp::Instance())->bundleId,
                       QKAppVersion::GetVersion(), QKAppVersion::GetEngineVersion(), device.model,
                       device.operatingSystem);
}

void LogPluginDiagnostics() {
    // Each name is tried on its own, so a failed lookup of the plugin class does not keep the
    // callback interface from being checked.
    for (const std::string_view name : {GPGSBridge::PluginClassName, GPGSBridge::CallbackInterfaceName}) {
        TryPlugin(fmt::format("[GPGSBridge] Class.forName FAILED: {}. ", name), [name](SignInPlugin& plugin) {
            plugin.forName(name);
            LogBridge(fmt::format("[GPGSBridge] Class.forName OK: {}", name));
        });
    }
    const std::string info = TryPlugin("[GPGSBridge] Java debug info unavailable: ", &SignInPlugin::getDebugInfo);
    // Empty also when the call failed, and then TryPlugin has already logged the reason.
    if (!info.empty()) LogBridge("[GPGSBridge] Java debug info: " + info);
}

}  // namespace

class GPGSBridge::AuthCallback final : public SignInPlugin::Callback {
public:
    explicit AuthCallback(SignInHandlers given) : handlers(std::move(given)) {}

    void onSuccess(std::string playerId, std::string displayName, int authType) override {
        LogBridge(fmt::format("[GPGSBridge] onSuccess - playerId: {0}, displayName: {1}, authType: {2}", playerId,
                              displayName, authType));
        Queue(handlers.onSuccess, playerId, displayName, authType);
    }
    void onFailed(int errorCode, std::string errorMessage) override {
        LogBridge(fmt::format("[GPGSBridge] onFailed - errorCode: {0}, message: {1}", errorCode, errorMessage));
        Queue(handlers.onFailed, errorCode, errorMessage);
    }
    void onUIRequired() override {
        LogBridge("[GPGSBridge] onUIRequired - sign-in UI will be shown");
        Queue(handlers.onUIRequired);
    }

private:
    template <class Handler, class... Arguments>
    static void Queue(const Handler& handler, const Arguments&... arguments) {
        // The copies made by [=] matter: the action runs after this call has returned, when the
        // referenced arguments and perhaps the callback object are gone. An empty handler is not
        // queued, since calling it would throw.
        if (handler) VireoMainThreadDispatcher::Enqueue([=] { handler(arguments...); });
    }

    SignInHandlers handlers;
};

void GPGSBridge::Authenticate(const SignInHandlers& handlers, bool allowInteractive) {
    // The complaint goes to the log only, while the handler gets the bare message. An exception
    // saying "x" is logged as "Error calling authenticate: x" and arrives as code -100 with "x".
    // Capturing by reference is enough because the lambda is used only during this call.
    const auto fail = [&](int code, const std::string& complaint, const std::string& message) {
        LogBridge(complaint + message, LogLevel::Warning);
        if (handlers.onFailed) handlers.onFailed(code, message);
    };
    LogBridge(fmt::format("[GPGSBridge] Authenticate requested (allowInteractive: {0}). {1}", allowInteractive,
                          DeviceText()));
    SignInPlugin& plugin = Platform::Current().SignIn();
    if (!plugin.HasCurrentActivity())
        return fail(PlatformAuthResult::NO_ACTIVITY, "[GPGSBridge] ", "VireoPlayer.currentActivity is null");

    // Called for its effect. It creates the dispatcher here on the main thread if there is none
    // yet, so that something drains the queue once the plugin's thread adds an answer.
    VireoMainThreadDispatcher::Instance();
    LogPluginDiagnostics();
    try {
        // The plugin answers after this function has returned, so the callback cannot live on the
        // stack and is shared with it.
        plugin.authenticate(allowInteractive, std::make_shared<AuthCallback>(handlers));
    } catch (const std::exception& error) {
        fail(PlatformAuthResult::PLUGIN_FAILED, "[GPGSBridge] Error calling authenticate: ", error.what());
    }
}

bool GPGSBridge::IsAuthenticated() {
    return TryPlugin("[GPGSBridge] Error calling isAuthenticated: ", &SignInPlugin::isAuthenticated);
}

std::string GPGSBridge::GetPlayerId() {
    return TryPlugin("[GPGSBridge] Error calling getPlayerId: ", &SignInPlugin::getPlayerId);
}

std::string GPGSBridge::GetDisplayName() {
    return TryPlugin("[GPGSBridge] Error calling getDisplayName: ", &SignInPlugin::getDisplayName);
}

}  // namespace game
