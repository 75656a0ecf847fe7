/*
 * Plays short rumble patterns on the first haptic device that supports them. Play starts a pattern
 * and Update moves its clock by real time; both call StartDuePulses, which sends each pulse once
 * its start is reached and clears the playing preset after the last one. The clock and the play
 * count run without a device too.
 */
#include "engine/audio/haptics.h"

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/loop/application.h"
#include "engine/object/global.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct HapticPulse {
    float start = 0.0f;   // seconds into the pattern
    float length = 0.0f;  // seconds; 0 ends the pattern
    float strength = 0.0f;
};

using HapticPattern = std::array<HapticPulse, 4>;

// In the order of HapticPreset.
constexpr std::array<HapticPattern, 9> HAPTIC_PATTERNS = {{
    {{{0.0f, 0.03f, 0.35f}}},
    {{{0.0f, 0.05f, 0.4f}, {0.11f, 0.1f, 0.9f}}},
    {{{0.0f, 0.1f, 0.9f}, {0.2f, 0.06f, 0.5f}}},
    {{{0.0f, 0.07f, 0.6f}, {0.12f, 0.07f, 0.6f}, {0.24f, 0.15f, 1.0f}}},
    {{{0.0f, 0.04f, 0.25f}}},
    {{{0.0f, 0.08f, 0.55f}}},
    {{{0.0f, 0.15f, 1.0f}}},
    {{{0.0f, 0.035f, 1.0f}}},
    {{{0.0f, 0.15f, 0.2f}}},
}};

struct HapticDeviceCloser {
    void operator()(SDL_Haptic* device) const {
        // The state may be destroyed after SDL has shut down, when the device can no longer be
        // closed.
        if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(device);
    }
};

struct HapticsState {
    std::unique_ptr<SDL_Haptic, HapticDeviceCloser> device;
    bool isEnabled = true;
    HapticPreset playing = HapticPreset::None;
    float time = 0.0f;
    std::size_t nextPulse = 0;
    int playCount = 0;
};

Global<HapticsState> haptics;

void StartDuePulses() {
    const HapticPattern& pattern = HAPTIC_PATTERNS[static_cast<std::size_t>(haptics->playing)];
    // The reference moves nextPulse itself, so the next call goes on where this one left off. A
    // pulse of zero length must end each pattern, which leaves room for three in the array of
    // four.
    for (std::size_t& next = haptics->nextPulse; pattern[next].length > 0.0f; ++next) {
        const HapticPulse& pulse = pattern[next];
        if (pulse.start > haptics->time) return;
        const auto milliseconds = static_cast<Uint32>(pulse.length * 1000.0f);
        if (haptics->device) SDL_HapticRumblePlay(haptics->device.get(), pulse.strength, milliseconds);
    }
    // Each pattern has a first pulse at 0, so at least one has been started by now.
    const HapticPulse& last = pattern[haptics->nextPulse - 1];
    // A last pulse at 0.24 that lasts 0.15 keeps the preset playing until 0.39 seconds.
    if (haptics->time >= last.start + last.length) haptics->playing = HapticPreset::None;
}

}  // namespace

void Haptics::Initialize() {
    if (haptics->device || Application::Settings().isHeadless) return;
    if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !haptics->device; ++index) {
        haptics->device.reset(SDL_HapticOpen(index));
        // A device that opens but cannot rumble is closed again, and the loop tries the next.
        if (haptics->device && SDL_HapticRumbleInit(haptics->device.get()) != 0) haptics->device.reset();
    }
}

void Haptics::SetEnabled(bool enabled) {
    haptics->isEnabled = enabled;
}

bool Haptics::IsEnabled() {
    return haptics->isEnabled;
}

void Haptics::Play(HapticPreset preset) {
    if (!haptics->isEnabled || static_cast<std::size_t>(preset) >= HAPTIC_PATTERNS.size()) return;
    haptics->playing = preset;
    haptics->time = 0.0f;
    haptics->nextPulse = 0;
    ++haptics->playCount;
    StartDuePulses();
}

void Haptics::Stop() {
    haptics->playing = HapticPreset::None;
    if (haptics->device) SDL_HapticRumbleStop(haptics->device.get());
}

HapticPreset Haptics::Playing() {
    return haptics->playing;
}

int Haptics::PlayCount() {
    return haptics->playCount;
}

void Haptics::Update() {
    if (haptics->playing == HapticPreset::None) return;
    haptics->time += Time::RealDelta();
    StartDuePulses();
}

}  // namespace engine
