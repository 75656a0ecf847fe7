/*
 * Holds the state that the steps of baking a model share, and answers questions about the whole of
 * it. Construction runs in a fixed order: bones, then palette, then parts, since reading a part
 * looks up both. Afterwards points and triangles are appended, with the triangles referring to
 * points by index. Lengths used for shading scale with the model's size, so a large and a small
 * copy shade alike.
 */
#include "bake/models/sculpture.h"

#include <algorithm>

#include "bake/baker.h"

namespace bake {
namespace {

constexpr size_t MAX_PARTS = 32;
constexpr float OCCLUSION_STRENGTH = 0.42f;
// As fractions of the model's size.
constexpr std::array OCCLUSION_PROBES = {0.03f, 0.06f, 0.11f};
constexpr float NORMAL_STEP = 0.012f;
constexpr float SKIN_FALLOFF = 0.025f;

}  // namespace

Sculpture::Sculpture(const Description& description, const Palette& recolours) : rig(description) {
    // Each colour is resolved against the entries before it, so one name can borrow from an
    // earlier one. Recolouring comes after that and does not reach names that borrowed the old
    // colour.
    for (const auto& [name, color] : description.Table("palette")) palette.Set(name, color, palette);
    palette.Override(recolours);

    Extent extent;
    for (const Field& part : description.Items("parts")) {
        if (parts.size() == MAX_PARTS) part.Fail("too many parts");
        extent.Include(parts.emplace_back(part, palette, rig).ShapeExtent(false));
    }
    // The lower limit keeps Occlusion from dividing by a height of zero.
    if (!parts.empty()) size = std::max(extent.LongestSide(), 1e-3f);
}

const Part& Sculpture::ReadPart(const Field& reference) const {
    if (parts.empty()) reference.Fail("there is no part to lay this on");
    if (!reference.IsText()) return parts[reference.IntegerOr(0, 0, static_cast<int>(parts.size()) - 1)];
    // If several parts have the name, the first is taken.
    const auto named = std::ranges::find(parts, reference.Text(), &Part::name);
    if (named == parts.end()) reference.Fail("no part has this name");
    return *named;
}

Skin Sculpture::SkinNear(Vector3 point) const {
    // There must be at least one part, because the result is used unchecked.
    const auto nearest = std::ranges::min_element(parts, {}, [&](const Part& part) { return part.Distance(point); });
    return nearest->SkinAt(point, SKIN_FALLOFF * size);
}

Point Sculpture::SurfacePoint(const Part& part, Vector3 position) const {
    // A step that grows with the model, 0.024 at a size of 2, evens out small creases in the
    // shading.
    const Vector3 normal = part.Normal(position, NORMAL_STEP * size);
    return {.position = position,
            .normal = normal,
            .skin = part.SkinAt(position, SKIN_FALLOFF * size),
            .gloss = part.gloss,
            .glow = part.glow,
            .occlusion = Occlusion(position, normal)};
}

float Sculpture::Occlusion(Vector3 point, Vector3 normal) const {
    float cover = 0.0f;
    for (const float probe : OCCLUSION_PROBES) {
        const float height = probe * size;
        float clearance = height;
        for (const Part& part : parts) clearance = std::min(clearance, part.Distance(point + normal * height));
        // At a height of 0.06, a surface only 0.03 away adds 0.5. Inside a part the clearance is
        // negative, so each probe is capped at 1. Two probes fully covered leave 1 - 0.84 = 0.16.
        cover += std::min(1.0f - clearance / height, 1.0f);
    }
    return std::max(1.0f - cover * OCCLUSION_STRENGTH, 0.0f);
}

uint32_t Sculpture::Add(const Point& point) {
    if (points.size() == engine::ModelData::MAX_VERTICES) throw Fault("", "too many vertices");
    points.push_back(point);
    // Callers may pass normals of other lengths, such as mixed ones.
    points.back().normal = Direction(point.normal);
    return static_cast<uint32_t>(points.size() - 1);
}

void Sculpture::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 area = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // The cross product is twice the area in length, and near zero it has no usable direction.
    if (glm::length(area) < 1e-8f) return;
    if (glm::dot(area, points[a].normal + points[b].normal + points[c].normal) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Sculpture::AddBand(uint32_t firstRing, uint32_t secondRing, int sides) {
    for (int side = 0; side < sides; ++side) {
        // The last side joins back to the first point, so the rings are closed. Winding is left to
        // AddTriangle.
        const int next = (side + 1) % sides;
        AddTriangle(firstRing + side, secondRing + side, secondRing + next);
        AddTriangle(firstRing + side, secondRing + next, firstRing + next);
    }
}

}  // namespace bake
