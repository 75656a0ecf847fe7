/*
 * Refuses scales, spacings and sizes that are not positive; GroundSurvey divides by several of
 * them.
 */
#include "engine/render/ground/ground_style.h"

namespace engine {

REGISTER(GroundStyle);

void GroundStyle::Validate(Faults& faults) const {
    faults.Require(std::min({scale, path.spacing, water.spacing, detail.size, secondDetail.size}) > 0.0f,
                   "scale, spacings and sizes must be above 0");
}

}  // namespace engine
