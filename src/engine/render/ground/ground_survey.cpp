/*
 * Measures how far a point lies from the edges of land and water. At moves the point into the
 * style's units, takes path and water from formulas, lets the patches override them in turn, makes
 * the edges wavy and scales back to world lengths. IsIn then compares those two distances with a
 * margin.
 */
#include "engine/render/ground/ground_survey.h"

namespace engine {
namespace {

constexpr float FAR_INLAND = 9.0f;
constexpr float SHORE_WIDTH = 0.8f;
// A low of the noise, which keeps the middle of the map, where play begins, free of pools.
constexpr float DRY_SPOT = 34.90f;

Vector2 CornerGradient(const Vector2& cell) {
    // Going through int lets negative cells wrap in a defined way: -1 becomes 0xFFFFFFFF. The low
    // and high 16 bits then give x and y, each from -0.5 to 0.5.
    std::uint32_t hash = static_cast<std::uint32_t>(static_cast<int>(cell.x)) * 0x9E3779B1u ^
                         static_cast<std::uint32_t>(static_cast<int>(cell.y)) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash ^= hash >> 13;
    return Vector2(hash & 0xFFFFu, hash >> 16) / 65535.0f - 0.5f;
}

// Simplex noise, within about -1 and 1.
float GroundNoise(const Vector2& point) {
    constexpr float SKEW = 0.3660254f;
    constexpr float UNSKEW = 0.2113249f;
    const Vector2 cell = glm::floor(point + (point.x + point.y) * SKEW);
    const Vector2 first = point - cell + (cell.x + cell.y) * UNSKEW;
    float sum = 0.0f;
    // The cell is split into two triangles, and the larger of x and y tells which middle corner is
    // the point's own.
    for (const Vector2& corner :
         {Vector2(0.0f), first.x > first.y ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f), Vector2(1.0f)}) {
        const Vector2 away = first - corner + (corner.x + corner.y) * UNSKEW;
        const float weight = std::max(0.5f - SqrLength(away), 0.0f);
        sum += weight * weight * weight * weight * Dot(away, CornerGradient(cell + corner));
    }
    return sum * 190.0f;
}

// Negative on the path. For a trail with spacing 16, width 3.8 and no wander, x = 15 folds to |7 -
// 8| = 1, less 1.9 is -0.9: inside the trail along x = 16.
float DistanceFromPath(const GroundPath& path, const Vector2& at) {
    switch (path.layout) {
        case PathLayout::Trail:
            return std::abs(glm::mod(at.x - path.wander * std::sin(at.y * 0.3f) + path.spacing * 0.5f, path.spacing) -
                            path.spacing * 0.5f) -
                   path.width * 0.5f;
        case PathLayout::Web:
            return std::abs(GroundNoise(at / (path.spacing * 1.5f))) * path.spacing * 0.65f - path.width * 0.5f;
        case PathLayout::Patches:
            return (0.55f - GroundNoise(at / (path.spacing * 1.3f) + 5.3f)) * path.spacing * 0.6f - path.width * 0.5f;
        case PathLayout::None: break;
    }
    return FAR_INLAND;
}

float DepthIntoWater(const GroundWater& water, const Vector2& at) {
    if (water.amount <= 0.0f) {
        return -FAR_INLAND;
    }
    // The amount sets the level the noise must exceed: 0.5 asks for 0, and 0.2 for 0.42, which
    // leaves fewer pools.
    const float level = GroundNoise(at / (water.spacing * 1.1f) + DRY_SPOT) - (0.5f - water.amount) * 1.4f;
    return level * water.spacing * 0.5f;
}

}  // namespace

GroundSurvey GroundSurvey::At(const GroundStyle& style, std::span<const PatchShape> patches, const Vector2& point) {
    const Vector2 at = (point + style.offset) / style.scale;
    GroundSurvey survey{DistanceFromPath(style.path, at), DepthIntoWater(style.water, at)};
    for (const PatchShape& patch : patches) {
        // Patches are measured in world units and must be brought to the style's before they mix
        // with its distances.
        const float distance = patch.DistanceTo(point) / style.scale;
        if (patch.kind == PatchKind::Clearing) {
            survey.isCleared = survey.isCleared || distance < 0.0f;
        } else if (patch.kind == PatchKind::Water) {
            survey.water = std::max(survey.water, -distance);
        } else {
            survey.land =
                patch.kind == PatchKind::Path ? std::min(survey.land, distance) : std::max(survey.land, -distance);
            // Dry patches push water back beyond a shore: in the middle of one with radius 3 at
            // scale 1, water is at most -3.8. Later patches win over earlier ones.
            survey.water = std::min(survey.water, distance - SHORE_WIDTH);
        }
    }
    const float waviness = GroundNoise(at * 0.36f) * 0.4f + GroundNoise(at * 1.1f) * 0.09f;
    survey.water += waviness * 0.6f;
    // Uses the wavy but still unscaled water, so the order of these lines matters. The cap makes
    // land negative within 0.8 of the water.
    survey.land = std::min(survey.land + waviness, -survey.water - SHORE_WIDTH) * style.scale;
    survey.water *= style.scale;
    return survey;
}

bool GroundSurvey::IsIn(GroundZone zone, float margin) const {
    switch (zone) {
        // Needs no test of water, because land is capped by the distance to it. Path does need
        // one, as land is negative under water too.
        case GroundZone::Land: return land >= margin;
        case GroundZone::Path: return land <= -margin && water <= -margin;
        case GroundZone::Water: return water >= margin;
        case GroundZone::Dry: return water <= -margin;
        case GroundZone::Anywhere: break;
    }
    return true;
}

}  // namespace engine
