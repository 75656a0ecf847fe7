#pragma once

#include "platform/ads/ad_network.h"
#include "platform/services/config_service.h"

namespace game {

// Stands in for the SDK's native part, without any network. Every call is written to the Journal, and for the
// analytics that is all that happens.
class DesktopNativePart final : public NativePart, public Object {
public:
    DesktopNativePart(const NativeSettings& nativeSettings, InstallRecord& installRecord, const DeviceInfo& deviceInfo);

    NativeValue Call(std::string_view method, std::span<const NativeValue> arguments) override;
    void setCallback(NativeCallback& callback) override;
    void requestLiveServer(std::string_view name, std::string_view data,
                           std::function<void(std::string)> callback) override;

private:
    class Arguments;
    using Method = std::function<NativeValue(const Arguments&)>;

    template <class Handler>
    void Define(std::string_view name, Handler handler);
    void DefineStartUp();
    void DefineAds();
    void DefineDevice();
    void DefineScreens();

    void StartUp();
    void TakeInitStep();
    double InitProgress() const;
    void LogIn();

    const NativeSettings& settings;
    InstallRecord& install;
    const DeviceInfo& device;
    NativeEvents events;
    ConfigService config{settings, events};
    AdNetwork ads{settings, events, install};

    std::map<std::string_view, Method> methods;
    int initStep = 0;  // the last that was reported
    bool wasRatingAsked = false;
};

}  // namespace game
