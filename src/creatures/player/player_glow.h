#pragma once

#include "core/game.h"
#include "creatures/effects/rim_look.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// The rim light with which the player answers contacts: a flash for each, or a pulse that builds up and fades.
class PlayerGlow : public Object {
public:
    static constexpr float MAX_RIM_VALUE = 10.f;  // the power at which the rim is all but gone

    void Attach();
    void Update();
    void Increase(bool isHarmful);
    void SetVisible(bool isVisible);

private:
    void Flash(const RimLook& peak, float seconds, const Curve& easing);
    Material& GlowMaterial() const;
    void BuildUpPulse();

    Handle<Renderer> glowRenderer;
    int indexOfMaterial = 0;
    bool isDecayingGlow = false;  // pulses instead of flashing

    int fishForFullGlow = 0;
    float maxGlow = 0.f;
    float speedOfGlow = 0.f;  // radians per second
    float timeForGlowToDecrease = 0.f;
    float glowDecreaseDuration = 0.f;

    Curve curve = Curve::Linear();
    float duration = 0.f;
    float endRimValue = 0.f;
    Color endColorValue;
    Curve harmfulCurve = Curve::Linear();
    float harmfulDuration = 0.f;
    float harmfulEndRimValue = 0.f;
    Color harmfulEndColorValue;

    RimLook rest;
    float currentGlowLevel = 0.f;
    float timePassedSinceGlowIncrease = 0.f;
    bool isDecreasing = false;

public:
    RECORD(glowRenderer, indexOfMaterial, isDecayingGlow, fishForFullGlow, maxGlow, speedOfGlow, timeForGlowToDecrease,
           glowDecreaseDuration, curve, duration, endRimValue, endColorValue, harmfulCurve, harmfulDuration,
           harmfulEndRimValue, harmfulEndColorValue);
};

}  // namespace game
