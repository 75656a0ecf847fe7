#pragma once

#include <span>

#include "engine/render/ground/ground_patch.h"
#include "engine/render/ground/ground_style.h"

namespace engine {

// What kind of ground lies at one point. The ground's shader works out the same numbers for each pixel:
// a change to one needs the same change to the other.
struct GroundSurvey {
    float land = 0.0f;   // about the distance to the land's edge; negative on paths and shores
    float water = 0.0f;  // about the distance to the water's edge; negative where it is dry
    bool isCleared = false;

    // `point` is world x and z.
    static GroundSurvey At(const GroundStyle& style, std::span<const PatchShape> patches, const Vector2& point);

    // Whether the point lies in the zone and at least `margin` from its edge.
    bool IsIn(GroundZone zone, float margin) const;
};

}  // namespace engine
