/*
 * Drives the rim of the player's material in one of two modes. Either each contact flashes to a
 * peak and back, or contacts raise a level that Update shows as a pulse and later fades. Attach
 * must run before the first flash, which starts from the look stored there.
 */
#include "creatures/player/player_glow.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace game {

void PlayerGlow::Attach() {
    if (glowRenderer) rest = RimLook::Of(GlowMaterial());
}

Material& PlayerGlow::GlowMaterial() const {
    return glowRenderer->OwnMaterial(indexOfMaterial);
}

void PlayerGlow::SetVisible(bool isVisible) {
    if (glowRenderer) glowRenderer->SetEnabled(isVisible);
}

void PlayerGlow::Increase(bool isHarmful) {
    if (!glowRenderer) return;
    if (isDecayingGlow) {
        BuildUpPulse();
    } else if (isHarmful) {
        Flash({harmfulEndRimValue, harmfulEndColorValue}, harmfulDuration, harmfulCurve);
    } else {
        Flash({endRimValue, endColorValue}, duration, curve);
    }
}

void PlayerGlow::Flash(const RimLook& peak, float seconds, const Curve& easing) {
    // The value runs from 0 to 2 and is folded back at 1: 0.5 is halfway to the peak, 1 the peak,
    // 1.5 halfway back and 2 the rest look.
    const auto show = [this, peak](float way) { rest.Towards(peak, PingPong(way, 1.f)).ApplyTo(GlowMaterial()); };
    Tweens::Value(this, 0.f, 2.f, seconds, show).Ease(easing);
}

void PlayerGlow::BuildUpPulse() {
    if (fishForFullGlow <= 0) return;
    // Stops a running fade, which would overwrite the level raised below.
    Tweens::Kill(this);
    timePassedSinceGlowIncrease = 0.f;
    isDecreasing = false;
    // With a count of 4 each contact adds 0.25, up to maxGlow.
    currentGlowLevel = Clamp(currentGlowLevel + 1.f / static_cast<float>(fishForFullGlow), 0.f, maxGlow);
}

void PlayerGlow::Update() {
    if (!isDecayingGlow || !glowRenderer) return;
    timePassedSinceGlowIncrease += Time::Delta();
    if (!isDecreasing && timePassedSinceGlowIncrease > timeForGlowToDecrease) {
        isDecreasing = true;
        Tweens::Value(this, currentGlowLevel, 0.f, glowDecreaseDuration,
                      [this](float level) { currentGlowLevel = level; });
    }
    const float swing = (std::sin(Time::Now() * speedOfGlow) + 1.f) / 2.f;
    // A lower power means a stronger rim: level 0 holds it at 10, and level 0.5 swings it between
    // 10 and 5.
    GlowMaterial().SetFloat(RimLook::RIM_VALUE_NAME, MAX_RIM_VALUE * (1.f - currentGlowLevel * swing));
}

}  // namespace game
