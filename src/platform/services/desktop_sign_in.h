#pragma once

#include "platform/settings/install_record.h"
#include "platform/settings/native_settings.h"
#include "publisher/sdk/device/sign_in_plugin.h"

namespace game {

// Stands in for the platform's game service. The player is a random id that is known only on this machine.
class DesktopSignIn final : public SignInPlugin {
public:
    DesktopSignIn(const NativeSettings& settings, const InstallRecord& installRecord)
        : outcome(settings.signIn), install(installRecord) {}

    bool HasCurrentActivity() const override { return outcome != SignInOutcome::NoActivity; }
    void forName(std::string_view className) override;

    void authenticate(bool allowInteractive, std::shared_ptr<Callback> callback) override;
    bool isAuthenticated() override;
    std::string getPlayerId() override;
    std::string getDisplayName() override;
    std::string getDebugInfo() override;

private:
    void RequirePlugin() const;
    void Answer(bool allowInteractive, Callback& callback);

    SignInOutcome outcome;
    const InstallRecord& install;
    bool isSignedIn = false;
};

}  // namespace game
