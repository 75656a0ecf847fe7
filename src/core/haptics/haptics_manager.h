#pragma once

#include "core/game.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"
#include "engine/audio/haptics.h"

namespace game {

// Vibrates, unless the player has switched that off or the last vibration was only a moment ago.
class HapticsManager : public Singleton<HapticsManager> {
public:
    static bool IsHapticEnable() { return IS_HAPTIC_ENABLED.Get(); }
    static void SetIsHapticEnable(bool isEnabled);

    static void Haptic(HapticPreset preset);
    // Vibrates every `delay` seconds until it is stopped or the id is destroyed.
    static void HapticLoop(HapticPreset preset, float delay, Handle<Object> id);
    static void StopHapticLoop(Handle<Object> id);

private:
    static constexpr StoredFlag IS_HAPTIC_ENABLED{"is_haptic_enabled", true};

    void OnCreate() override;
    void OnUpdate() override;

    static inline Global<float> currentDelay;  // seconds since the last vibration

    float minDelayBetweenTaptic = 0.f;

    AUTHORED(HapticsManager, Component, minDelayBetweenTaptic);
};

}  // namespace game
