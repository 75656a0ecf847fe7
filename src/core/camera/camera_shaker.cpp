/*
 * Chooses the settings for an id, drops the request if the body is too slow, and otherwise plays
 * the shake sound and raises OnNeedShake for the camera.
 */
#include "core/camera/camera_shaker.h"

#include "core/audio/audio_manager.h"
#include "engine/physics/body.h"

namespace game {

REGISTER(CameraShaker);

void CameraShaker::Shake(int id) const {
    const ShakeInfoByIds settings = SettingsFor(id);
    const Body* body = settings.isCheckingVelocity ? settings.rigidbody.Get() : nullptr;
    // Both sides are squared: a minimum of 0.1 means a speed of about 0.32.
    if (body && SqrLength(body->Velocity()) < settings.minSqrVelocity) return;
    AudioManager::Play(SoundType::Shake);
    // Points into a local copy, so handlers must not keep the pointer.
    OnNeedShake.Raise(settings.isOverridingShake ? &settings.overrideInfo : nullptr);
}

CameraShaker::ShakeInfoByIds CameraShaker::SettingsFor(int id) const {
    const auto special = std::ranges::find(additionalShakeInfo, id, &ShakeInfoByIds::id);
    // Ids of 0 or below get the shaker's own settings, even if the list has such an entry.
    if (id > 0 && special != additionalShakeInfo.end()) return *special;
    return {id, isOverridingShake, overrideInfo, isCheckingVelocity, rigidbody, minSqrVelocity};
}

}  // namespace game
