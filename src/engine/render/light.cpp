/*
 * Picks the light for a camera from a list of the enabled ones. Enabling appends and disabling
 * erases, so the list keeps the order of enabling and holds no disabled light, and the search runs
 * from its back.
 */
#include "engine/render/light.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Global<std::vector<Light*>> enabledLights;

}  // namespace

REGISTER(Light);

Lighting Light::For(LayerMask cameraMask) {
    for (auto each = enabledLights->rbegin(); each != enabledLights->rend(); ++each) {
        const Light& light = **each;
        if ((light.cullingMask.bits & cameraMask.bits) != 0) {
            // Forward is the way the light travels, so it is negated to point at the sun.
            // Intensity scales the sun's colour but not the shade.
            return {-light.Owner().Forward(), Vector3(light.color.r, light.color.g, light.color.b) * light.intensity,
                    Vector3(light.shadeColor.r, light.shadeColor.g, light.shadeColor.b), light.shadowStrength};
        }
    }
    return {};
}

void Light::OnEnable() {
    enabledLights->push_back(this);
}

void Light::OnDisable() {
    std::erase(*enabledLights, this);
}

}  // namespace engine
