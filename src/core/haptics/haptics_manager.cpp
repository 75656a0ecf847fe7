/*
 * Lets a vibration through only when the stored setting is on and enough time has passed since the
 * last one.
 */
#include "core/haptics/haptics_manager.h"

#include "engine/tween/tweens.h"

namespace game {

REGISTER(HapticsManager);

void HapticsManager::SetIsHapticEnable(bool isEnabled) {
    Haptics::SetEnabled(isEnabled);
    Haptics::Stop();
    IS_HAPTIC_ENABLED.Set(isEnabled);
}

void HapticsManager::Haptic(HapticPreset preset) {
    if (!IsHapticEnable()) return;
    const float minDelay = Instance().minDelayBetweenTaptic;
    if (*currentDelay < minDelay) return;
    Haptics::Play(preset);
    currentDelay = 0.f;
}

void HapticsManager::HapticLoop(HapticPreset preset, float delay, Handle<Object> id) {
    // The interval comes first, so the first vibration follows after `delay` and not at once.
    Tweens::Sequence(id).Interval(delay).Call([preset] { Haptic(preset); }).Loops(Tween::ENDLESS);
}

void HapticsManager::StopHapticLoop(Handle<Object> id) {
    Tweens::Kill(id);
}

void HapticsManager::OnCreate() {
    Haptics::Initialize();
    // The gap counts as already served, so the first vibration need not wait.
    currentDelay = minDelayBetweenTaptic;
}

void HapticsManager::OnUpdate() {
    *currentDelay += Time::Delta();
}

}  // namespace game
