#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// The glow on the edges of a surface. A lower power is stronger.
struct RimLook {
    static constexpr std::string_view RIM_VALUE_NAME = "_RimPower";
    static constexpr std::string_view RIM_COLOR_NAME = "_RimColor";

    float power = 0.f;
    Color color;

    static RimLook Of(const Material& material);
    void ApplyTo(Material& material) const;
    RimLook Towards(const RimLook& other, float share) const;
};

// Takes one material slot of a renderer from its present rim to `peak` and back, `pulses` times and `seconds` each
// way. Other renderers that share the material stay as they are.
Tween PulseRim(Renderer& renderer, int slot, const RimLook& peak, float seconds, int pulses);

}  // namespace game
