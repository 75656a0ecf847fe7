#pragma once

#include "bake/fields.h"
#include "bake/sounds/effect_recipe.h"
#include "bake/sounds/score.h"

namespace bake {

// `band` holds the instruments and the drum grooves that sounds name. Both throw a Fault for a mistake.
Score ReadScore(const Field& score, const Field& band);
EffectRecipe ReadEffectRecipe(const Field& recipe, const Field& band);

}  // namespace bake
