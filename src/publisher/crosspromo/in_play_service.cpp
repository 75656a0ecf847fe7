/*
 * Places the native in-play ad over a box of the game's interface. TryShow turns two opposite
 * corners of the box into the native part's units, and passes on their difference as the size. It
 * keeps no state, so a box that moves later needs another TryShow for the ad to follow.
 */
#include "publisher/crosspromo/in_play_service.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "publisher/config/remote_config_manager.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

// On a screen canvas, world positions are pixels already.
Vector2 DisplayPointOf(Vector3 worldPoint, const UiRect& box) {
    const Canvas* canvas = box.Owner().GetComponentInParent<Canvas>();
    // A canvas without a camera leaves this null, and the point is then used as it is; only a box
    // outside any canvas falls back to the main camera. At a screen scale of 2, pixel 300 becomes
    // 150.
    const Camera* camera = canvas ? canvas->GetCamera() : Camera::Main();
    return Vector2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint) / QKBridgeManager::GetScreenScale();
}

}  // namespace

bool InPlayService::IsAvailable() {
    return !RemoteConfigManager::Instance().Config().ads_settings.inplay_id.empty() &&
           QKBridgeManager::IsInPlayAvailable();
}

bool InPlayService::TryShow(const UiRect* inPlayBox) {
    if (!IsAvailable()) {
        QuorKitDebug::LogWarning("[InPlayService][ShowInPlay] InPlay not available.");
        return false;
    }
    if (!inPlayBox) {
        QKUtils::HandleError("[InPlayService][RuntimeShow] inPlayBox is null.");
        return false;
    }
    const std::array<Vector3, 4> corners = inPlayBox->WorldCorners();
    const Vector2 lowerLeft = DisplayPointOf(corners[0], *inPlayBox);
    const Vector2 size = DisplayPointOf(corners[2], *inPlayBox) - lowerLeft;
    QuorKitDebug::Log(
        "[InPlayService] ShowInPlay called with: " +
        fmt::format("posX={0}, posY={1}, width={2}, height={3}", lowerLeft.x, lowerLeft.y, size.x, size.y));
    return QKBridgeManager::ShowInPlay(RoundToInt(lowerLeft.x), RoundToInt(lowerLeft.y), RoundToInt(size.x),
                                       RoundToInt(size.y));
}

void InPlayService::Hide() {
    QKBridgeManager::HideInPlay();
}

}  // namespace game
