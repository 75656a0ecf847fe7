/*
 * Evaluates a list of shapes as one signed distance field and derives the surface's normals,
 * colours and bone weights from it. The constructor reads two lists: shapes form the solid, paints
 * only colour it. Distance and PatchAt walk the shapes in the described order, and must combine
 * them alike for colours to match the surface. PatchAt settles the crisp colour of a point, and
 * ColorAt later lays the soft paints over it, guided by the index stored in the patch.
 */
#include "bake/models/part.h"

#include <algorithm>

namespace bake {
namespace {

// Patch::firstGradient holds an index into the paints in one byte, where 255 means INSIDE_CUT. A
// list of at most 250 keeps the two apart.
constexpr size_t MAX_SHAPES_IN_LIST = 250;
constexpr int SNAP_STEPS = 8;

std::vector<Shape> ReadShapeList(const Field& list, const Field& part, const Palette& palette, const Rig& rig) {
    std::vector<Shape> shapes;
    for (const Field& item : list.Items()) {
        std::ranges::move(ReadShapes(item, part, palette, rig), std::back_inserter(shapes));
        if (shapes.size() > MAX_SHAPES_IN_LIST) list.Fail("too many shapes");
    }
    return shapes;
}

// A cut is a smooth maximum of the distance and the negated shape, written as a negated minimum.
// Without blending, a point 0.5 deep in the solid and 0.2 deep in the cut gets -min(0.5, -0.2) =
// 0.2, so it is outside.
float Combined(float distance, const Shape& shape, float toShape) {
    return shape.isCut ? -SmoothMin(-distance, toShape, shape.blend) : SmoothMin(distance, toShape, shape.blend);
}

// Skips a shape whose box is too far away to change the result. With distance 0.1 and blend 0.08,
// an added shape matters only within 0.18. The extent must therefore enclose the whole shape, or
// pieces of it would vanish.
bool IsOutOfReach(const Shape& shape, Vector3 point, float distance) {
    const float reach = std::max((shape.isCut ? -distance : distance) + shape.blend, 0.0f);
    return shape.extent.SquaredDistanceTo(point) > reach * reach;
}

}  // namespace

Part::Part(const Field& part, const Palette& palette, const Rig& rig)
    : name(part["name"].TextOr("")),
      gloss(part["gloss"].NumberOr(0.25f, 0.0f, 1.0f)),
      glow(part["glow"].NumberOr(0.0f, 0.0f, 1.0f)),
      detail(part["detail"].NumberOr(1.0f, 0.1f, 10.0f)),
      facet(part["facet"].NumberOr(0.0f, 0.0f, 1.0f)) {
    part.Allow({"name", "color", "bone", "blend", "gloss", "glow", "detail", "facet", "shapes", "paint"});
    shapes = ReadShapeList(part["shapes"], part, palette, rig);
    paints = ReadShapeList(part["paint"], part, palette, rig);
    // Combining starts from FAR_AWAY, where a leading cut would have nothing to remove.
    if (shapes.empty() || shapes.front().isCut) part["shapes"].Fail("expected to begin with a shape that is no cut");
    // PatchAt and ColorAt read the colour of a paint without checking that there is one.
    if (!std::ranges::all_of(paints, [](const Shape& paint) { return paint.color.has_value(); })) {
        part["paint"].Fail("paint inside a cut needs a color");
    }
}

float Part::Distance(Vector3 point) const {
    float distance = FAR_AWAY;
    for (const Shape& shape : shapes) {
        // Order counts: a cut removes only from the shapes listed before it.
        if (!IsOutOfReach(shape, point, distance)) distance = Combined(distance, shape, shape.Distance(point));
    }
    return distance;
}

// Samples the field at four corners of a tetrahedron. The corners add up to zero, so the part of
// the distance that they share cancels out and the uphill direction remains.
Vector3 Part::Normal(Vector3 point, float step) const {
    Vector3 slope(0.0f);
    for (const Vector3& corner : {Vector3(1, -1, -1), Vector3(-1, -1, 1), Vector3(-1, 1, -1), Vector3(1, 1, 1)}) {
        slope += corner * Distance(point + corner * step);
    }
    return Direction(slope);
}

Vector3 Part::Snap(Vector3 point) const {
    // One step would do in an exact distance field, but blends and stretched balls only
    // approximate one, so the step is repeated.
    for (int step = 0; step < SNAP_STEPS; ++step) point -= Normal(point) * Distance(point);
    return point;
}

Patch Part::PatchAt(Vector3 point) const {
    float distance = FAR_AWAY;
    Vector3 color(0.0f);
    bool isInsideCut = false;
    for (const Shape& shape : shapes) {
        if (IsOutOfReach(shape, point, distance)) continue;
        const float toShape = shape.Distance(point);
        // An added shape takes the colour where it is nearer than everything before it. A cut
        // claims its walls plus a margin of a fifth of its blend: at distance 0 and blend 0.1,
        // points up to 0.02 away.
        const bool formsSurface = toShape < (shape.isCut ? shape.blend * 0.2f - distance : distance);
        // A cut without a colour leaves the surrounding colour and isInsideCut as they were.
        if (formsSurface && shape.color) {
            color = *shape.color;
            isInsideCut = shape.isCut;
        }
        distance = Combined(distance, shape, toShape);
    }

    size_t firstGradient = 0;
    for (size_t index = 0, afterLastGradient = 0; index < paints.size(); ++index) {
        const Shape& paint = paints[index];
        if (paint.softness > 0.0f) {
            afterLastGradient = index + 1;
        } else if (paint.isCut == isInsideCut && paint.Distance(point) < 0.0f) {
            color = *paint.color;
            // A crisp paint hides the soft ones listed before it. For soft, crisp, soft and a
            // point inside the crisp one, this becomes 1, so ColorAt applies just the last.
            firstGradient = afterLastGradient;
        }
    }
    const glm::u8vec3 bytes(color * 255.0f + 0.5f);
    return {{bytes.r, bytes.g, bytes.b}, isInsideCut ? Patch::INSIDE_CUT : static_cast<uint8_t>(firstGradient)};
}

Vector3 Part::ColorAt(Vector3 point, Patch patch) const {
    Vector3 color = Vector3(patch.color[0], patch.color[1], patch.color[2]) / 255.0f;
    for (size_t index = patch.firstGradient; index < paints.size(); ++index) {
        const Shape& paint = paints[index];
        if (paint.softness == 0.0f) continue;
        // Cover is 1 at `softness` inside the paint, a half on its border and 0 at `softness`
        // outside.
        const float cover = 1.0f - glm::smoothstep(-paint.softness, paint.softness, paint.Distance(point));
        color = glm::mix(color, *paint.color, paint.amount * cover);
    }
    return color;
}

Skin Part::SkinAt(Vector3 point, float falloff) const {
    std::array<float, engine::ModelData::MAX_BONES> weights{};
    for (const Shape& shape : shapes) {
        if (shape.isCut) continue;
        // The limits keep the exponential finite and above zero in a float, so the division at the
        // end never has a zero divisor.
        const float pull = std::exp(glm::clamp(-shape.Distance(point) / falloff, -60.0f, 60.0f));
        const Skin skin = shape.chain.At(shape.Along(point));
        // Taking the maximum keeps several overlapping shapes on one bone from outweighing a
        // single shape on another.
        weights[skin.first] = std::max(weights[skin.first], pull * skin.firstWeight);
        weights[skin.second] = std::max(weights[skin.second], pull * (1.0f - skin.firstWeight));
    }
    const auto first = std::ranges::max_element(weights);
    // Clearing the strongest weight lets the same search find the runner-up. If no other bone
    // pulls, that weight is 0 and the first bone gets 1.
    const float firstWeight = std::exchange(*first, 0.0f);
    const auto second = std::ranges::max_element(weights);
    return {static_cast<int>(first - weights.begin()), static_cast<int>(second - weights.begin()),
            firstWeight / (firstWeight + *second)};
}

Extent Part::ShapeExtent(bool withBlend) const {
    Extent extent;
    for (const Shape& shape : shapes) {
        const float room = withBlend ? shape.blend / 2.0f : 0.0f;
        if (!shape.isCut) extent.Include({shape.extent.low - room, shape.extent.high + room});
    }
    return extent;
}

}  // namespace bake
