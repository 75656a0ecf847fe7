#pragma once

#include "core/game.h"

namespace game {

class NativePart;
class ReviewClient;
class SignInPlugin;

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    float screenScale = 1.f;  // pixels to a display point
    bool isNetworkReachable = false;
};

// The base addresses of the publisher's services. Nothing is sent to one that is empty.
struct ServiceAddresses {
    std::string promoUrl;
    std::string configUrl;
    std::string liveUrl;

    RECORD(promoUrl, configUrl, liveUrl);
};

// All that the publisher's services need of the device. A program links one implementation, which registers itself.
class Platform {
public:
    using Factory = std::unique_ptr<Platform> (*)();

    // Define one at namespace scope.
    struct Registration {
        explicit Registration(Factory create);
    };

    // Made at its first use, so that it is there whichever start-up hook runs first. It lives until the reset.
    static Platform& Current();

    virtual ~Platform() = default;
    virtual NativePart& Native() = 0;
    virtual ReviewClient& Review() = 0;
    virtual SignInPlugin& SignIn() = 0;
    virtual const DeviceInfo& Device() const = 0;
    virtual const ServiceAddresses& Services() const = 0;
};

}  // namespace game
