/*
 * Keeps the one factory that a Registration hands in and builds the current platform from it on
 * demand.
 */
#include "publisher/sdk/device/platform.h"

namespace game {

namespace {

// Constant-initialised, so no start-up order can reset it after a Registration has run.
constinit Platform::Factory createPlatform = nullptr;
Global<std::unique_ptr<Platform>> currentPlatform;

}  // namespace

Platform::Registration::Registration(Factory create) {
    createPlatform = create;
}

Platform& Platform::Current() {
    if (!createPlatform) Fail("no platform is linked into this program");
    if (!*currentPlatform) currentPlatform = createPlatform();
    return **currentPlatform;
}

}  // namespace game
