/*
 * Reads, writes and blends the two rim values of a material. PulseRim builds on this: a tween
 * moves a share between 0 and 1, and each step writes the blend to the renderer's own material.
 */
#include "creatures/effects/rim_look.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace game {

RimLook RimLook::Of(const Material& material) {
    return {material.GetFloat(RIM_VALUE_NAME), material.GetColor(RIM_COLOR_NAME)};
}

void RimLook::ApplyTo(Material& material) const {
    material.SetFloat(RIM_VALUE_NAME, power);
    material.SetColor(RIM_COLOR_NAME, color);
}

RimLook RimLook::Towards(const RimLook& other, float share) const {
    return {Lerp(power, other.power, share), Lerp(color, other.color, share)};
}

Tween PulseRim(Renderer& renderer, int slot, const RimLook& peak, float seconds, int pulses) {
    if (pulses <= 0) return {};
    const RimLook rest = RimLook::Of(renderer.OwnMaterial(slot));
    const auto show = [&renderer, slot, rest, peak](float share) {
        rest.Towards(peak, share).ApplyTo(renderer.OwnMaterial(slot));
    };
    // Each pulse takes two loops, out and back, so 3 pulses make 6 loops and end on the resting
    // look.
    return Tweens::Value(&renderer, 0.f, 1.f, seconds, show).Loops(pulses * 2, LoopType::BackAndForth);
}

}  // namespace game
