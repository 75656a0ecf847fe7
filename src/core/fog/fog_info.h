#pragma once

#include "core/game.h"
#include "engine/render/fog.h"

namespace game {

// Fog settings that can be authored, saved for a while and put back.
struct FogInfo {
    bool isEnabled = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = CLEAR;
    float fogDensity = 0.f;
    float fogStart = 0.f;
    float fogEnd = 0.f;

    // From and to the active scene.
    void SetCurrentFogInfo() {
        const Fog& fog = Fog::Current();
        *this = {fog.isEnabled, fog.mode, fog.color, fog.density, fog.start, fog.end};
    }
    void ApplyFog() const { Fog::Current() = {isEnabled, fogMode, fogColor, fogDensity, fogStart, fogEnd}; }

    RECORD(isEnabled, fogMode, fogColor, fogDensity, fogStart, fogEnd);
};

}  // namespace game
