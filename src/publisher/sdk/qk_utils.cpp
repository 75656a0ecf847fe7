/*
 * Small helpers for versions, time, random numbers, error reports and overlay screens; the random
 * stream is the only state kept here.
 */
#include "publisher/sdk/qk_utils.h"

#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {
Global<std::optional<RandomStream>> sdkRandom;
}

std::string_view QKAppVersion::GetVersion() {
    return Application::Version();
}

std::string QKAppVersion::GetEngineVersion() {
    return fmt::format("Brindlemoor {}", Application::Version());
}

int64_t QKUtils::currentTimestamp() {
    return Clock::UtcNow().UnixSeconds();
}

int64_t QKUtils::currentTimestampMs() {
    // The cast cuts off the fraction, so 1234.9 ms becomes 1234.
    return static_cast<int64_t>((Clock::UtcNow() - DateTime::FromParts({.year = 1970})).TotalMilliseconds());
}

int QKUtils::RandomRange(int min, int max) {
    // Made at the first draw. Inverting the seed's bits keeps this stream apart from one seeded
    // with the same number directly, yet it still repeats for the same seed.
    if (!*sdkRandom) sdkRandom->emplace(~Application::Settings().seed);
    return (*sdkRandom)->Range(min, max);
}

void QKUtils::HandleError(std::string_view message, std::string_view extra) {
    // Written even when the SDK's logs are switched off.
    QuorKitDebug::LogError(message);
    QKBridgeManager::TrackException(message, extra);
}

void QKUtils::SetupCanvas(SceneObject& object) {
    // Looks only at the object itself, so its canvas must be added first.
    if (Canvas* canvas = object.GetComponent<Canvas>())
        canvas->sortingOrder = QKManager::Instance().Config().canvasSortingOrder;
}

void QKUtils::KeepAsOverlay(SceneObject& object, std::string name) {
    SetupCanvas(object);
    Scenes::KeepAcrossLoads(object);
    object.SetName(std::move(name));
}

}  // namespace game
