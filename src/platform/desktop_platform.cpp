// The desktop in the place of a phone. What its stand-ins do is set in content/config/native.json.
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/desktop_native_part.h"
#include "platform/services/desktop_review.h"
#include "platform/services/desktop_sign_in.h"

namespace game {

namespace {

// If uname fails, the zeroed fields give empty texts. Memory is the number of pages times their
// size, shifted from bytes to megabytes: 4194304 pages of 4096 bytes give 16384.
DeviceInfo DescribeDevice(const NativeSettings& settings) {
    utsname system{};
    uname(&system);
    return {.model = fmt::format("Desktop {}", std::string_view(system.machine)),
            .operatingSystem = system.sysname,
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .isNetworkReachable = settings.network};
}

class DesktopPlatform final : public Platform {
public:
    NativePart& Native() override { return nativePart; }
    ReviewClient& Review() override { return review; }
    SignInPlugin& SignIn() override { return signIn; }
    const DeviceInfo& Device() const override { return device; }
    const ServiceAddresses& Services() const override { return settings.services; }

private:
    NativeSettings settings = NativeSettings::Load();
    InstallRecord install = InstallRecord::LoadOrCreate();
    DeviceInfo device = DescribeDevice(settings);
    DesktopNativePart nativePart{settings, install, device};
    DesktopReview review{settings};
    DesktopSignIn signIn{settings, install};
};

// Registers a factory and not an object, so the settings and the install record are loaded only
// when it is called.
const Platform::Registration DESKTOP([]() -> std::unique_ptr<Platform> { return std::make_unique<DesktopPlatform>(); });

}  // namespace

}  // namespace game
