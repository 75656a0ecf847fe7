#pragma once

namespace engine {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// Vibration patterns, played on the first device that can rumble. Without one they run their course unfelt.
class Haptics {
public:
    // Looks for a device. May be called more than once.
    static void Initialize();

    // While off, Play does nothing. On at the start.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the pattern in progress.
    static void Play(HapticPreset preset);
    static void Stop();

    // The pattern in progress, or None.
    static HapticPreset Playing();
    // How many patterns have been started in this run.
    static int PlayCount();

    // The frame loop's step: starts the pulses that are due.
    static void Update();
};

}  // namespace engine
