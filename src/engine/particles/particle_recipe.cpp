/*
 * Works out what follows from a recipe's layers: when emission ends, how far out births can
 * happen, and which authored values are faulty.
 */
#include "engine/particles/particle_recipe.h"

namespace engine {

REGISTER(ParticleRecipe);

float ParticleRecipe::EmissionEnd() const {
    float end = 0.0f;
    for (const ParticleLayer& layer : layers) {
        // A layer with a rate emits for the whole round, while a burst is over at its delay: a
        // lone burst delayed by 0.3 gives 0.3.
        end = std::max(end, layer.rate > 0.0f || layer.ratePerUnit > 0.0f ? duration : layer.delay);
    }
    return end;
}

float ParticleLayer::Reach(const Vector3& at, const Vector3& within) const {
    // Half the diagonal reaches the corners of the box.
    const float spread = form == EmitterForm::Box ? Length(within) * 0.5f : radius;
    return Length(at) + spread + size.y;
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
