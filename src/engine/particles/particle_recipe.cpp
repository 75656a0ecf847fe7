#include "engine/particles/particle_recipe.h"

namespace engine {

REGISTER(ParticleRecipe);

float ParticleRecipe::EmissionEnd() const {
    float end = 0.0f;
    for (const ParticleLayer& layer : layers) {
        end = std::max(end, layer.rate > 0.0f || layer.ratePerUnit > 0.0f ? duration : layer.delay);
    }
    return end;
}

float ParticleRecipe::EmitterReach() const {
    float reach = 0.0f;
    for (const ParticleLayer& layer : layers) {
        const float spread = layer.form == EmitterForm::Box ? Length(layer.box) * 0.5f : layer.radius;
        reach = std::max(reach, Length(layer.offset) + spread + layer.size.y);
    }
    return reach;
}

void ParticleRecipe::Validate(Faults& faults) const {
    faults.Require(duration > 0.0f, "duration must be above 0");
    for (const ParticleLayer& layer : layers) {
        faults.Require(layer.count > 0 || layer.rate > 0.0f || layer.ratePerUnit > 0.0f,
                       "a layer needs a count, a rate or a ratePerUnit");
        faults.Require(layer.life.x > 0.0f && layer.life.y >= layer.life.x, "life must be above 0, the least first");
        faults.Require(layer.delay < duration, "a layer's delay must be shorter than the duration");
    }
}

}  // namespace engine
