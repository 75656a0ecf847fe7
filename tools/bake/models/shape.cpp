/*
 * Reads the shapes of a description and measures distances to them. An item is read once as a
 * primitive in its own space and then copied for each placement, with a box and a chain of bones
 * worked out per copy. To measure, a point is brought into the shape's space, passed to the
 * formula for its kind, and the result is scaled back. Distances are negative inside, and Part
 * relies on the box enclosing the shape when it skips distant ones.
 */
#include "bake/models/shape.h"

namespace bake {
namespace {

constexpr int SEGMENTS_PER_LIMB_SPAN = 4;
constexpr float DEFAULT_BLEND = 0.08f;
constexpr float CLIP_ROUNDING = 0.04f;

// Approximates the distance to a stretched ball and is exact for a round one: at radius 2 and a
// point 3 away, 1.5 * 0.5 / 0.75 = 1. At the centre the slope vanishes, so the smallest radius
// answers instead.
float BallDistance(Vector3 point, Vector3 radii) {
    const float reach = glm::length(point / radii);
    const float slope = glm::length(point / (radii * radii));
    return slope < 1e-6f ? -std::min({radii.x, radii.y, radii.z}) : reach * (reach - 1.0f) / slope;
}

float BoxDistance(Vector3 point, Vector3 radii, float rounding) {
    const Vector3 beyond = glm::abs(point) - radii + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - rounding;
}

// Radii: at the bottom, half the height, at the top.
float CylinderDistance(Vector3 point, Vector3 radii, float rounding) {
    const float slope = (radii.z - radii.x) / (2.0f * radii.y);
    const float radius = radii.x + slope * (point.y + radii.y);
    // Dividing turns the horizontal gap into one at right angles to the slanted wall. For radii 1
    // and 0.5 and half a height of 2 the slope is -0.125, and the radius halfway up is 0.75.
    const float side = (glm::length(Vector2(point.x, point.z)) - radius) / std::sqrt(1.0f + slope * slope);
    const Vector2 beyond = Vector2(side, std::abs(point.y) - radii.y) + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

// The ring lies flat around the y axis: radii.x runs to the middle of the tube, radii.y is the
// tube's own radius.
float TorusDistance(Vector3 point, Vector3 radii) {
    return glm::length(Vector2(glm::length(Vector2(point.x, point.z)) - radii.x, point.y)) - radii.y;
}

float RoundConeDistance(Vector3 point, Vector4 from, Vector4 to) {
    const Vector3 offset = point - Vector3(from);
    const Vector3 axis = Vector3(to - from);
    const float length = std::max(glm::length(axis), 1e-6f);
    const float widening = to.w - from.w;
    // The limit keeps the square root below from reaching zero when one end ball swallows the
    // other.
    const float sine = glm::clamp(widening / length, -0.95f, 0.95f);
    const float height = glm::dot(offset, axis) / length;
    const float aside = glm::length(offset - axis * (height / length));
    // On a cone the nearest ball lies further towards the thick end than the foot of the
    // perpendicular. With length 5 and widening 3 the sine is 0.6, so a point at height 1 and 1
    // aside moves on by 0.75, to 0.35 of the axis.
    const float along = glm::clamp((height + aside * sine / std::sqrt(1.0f - sine * sine)) / length, 0.0f, 1.0f);
    return glm::length(offset - axis * along) - from.w - widening * along;
}

float SegmentDistance(Vector3 point, Vector3 from, Vector3 to) {
    return RoundConeDistance(point, Vector4(from, 0.0f), Vector4(to, 0.0f));
}

// Above or below the face the distance to its plane counts, elsewhere the nearest edge. The result
// has no sign, so a fin gets its inside from the thickness subtracted later.
float TriangleDistance(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = Direction(glm::cross(b - a, c - a));
    const auto isWithin = [&](Vector3 from, Vector3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) > 0.0f;
    };
    if (isWithin(a, b) && isWithin(b, c) && isWithin(c, a)) return std::abs(glm::dot(point - a, normal));
    return std::min({SegmentDistance(point, a, b), SegmentDistance(point, b, c), SegmentDistance(point, c, a)});
}

float LocalDistance(const Shape& shape, Vector3 point) {
    const std::vector<Vector4>& beads = shape.beads;
    float nearest = FAR_AWAY;
    switch (shape.kind) {
        case Shape::Kind::Ball: return BallDistance(point - shape.centre, shape.radii);
        case Shape::Kind::Box: return BoxDistance(point - shape.centre, shape.radii, shape.rounding);
        case Shape::Kind::Cylinder: return CylinderDistance(point - shape.centre, shape.radii, shape.rounding);
        case Shape::Kind::Torus: return TorusDistance(point - shape.centre, shape.radii);
        case Shape::Kind::Limb:
            for (size_t index = 1; index < beads.size(); ++index) {
                nearest = std::min(nearest, RoundConeDistance(point, beads[index - 1], beads[index]));
            }
            return nearest;
        case Shape::Kind::Fin:
            // The corners form a fan around the first one, so four corners give two triangles.
            for (size_t index = 2; index < beads.size(); ++index) {
                nearest = std::min(nearest, TriangleDistance(point, beads[0], beads[index - 1], beads[index]));
            }
            return nearest - shape.radii.x;
    }
    return nearest;
}

std::vector<Vector4> ReadSpine(const Field& limb) {
    const std::vector<Vector4> beads = ReadBeads(limb, 2);
    // Two beads stay one straight piece. Three or more follow a spline with four pieces per span,
    // so three beads become eight pieces and nine beads.
    const int segments = beads.size() > 2 ? static_cast<int>(beads.size() - 1) * SEGMENTS_PER_LIMB_SPAN : 1;
    std::vector<Vector4> spine;
    for (int step = 0; step <= segments; ++step) {
        spine.push_back(OnSpline(beads, static_cast<float>(step) / static_cast<float>(segments)));
    }
    return spine;
}

// When an item names several kinds, the first one tested here wins. A limb or fin takes its first
// bead as its centre, from which the placements are read.
Shape ReadPrimitive(const Field& item) {
    Shape shape;
    shape.rounding = item["round"].NumberOr(0.0f, 0.0f);
    if (item["limb"]) {
        shape.kind = Shape::Kind::Limb;
        shape.beads = ReadSpine(item["limb"]);
        shape.centre = shape.beads.front();
    } else if (item["fin"]) {
        shape.kind = Shape::Kind::Fin;
        shape.radii = ReadSize(item["r"]);
        // The radius stored in each corner serves the extent; the distance takes the thickness
        // from radii.x.
        for (const Field& corner : item["fin"].Items(3, 32))
            shape.beads.emplace_back(ReadVector(corner), shape.radii.x);
        shape.centre = shape.beads.front();
    } else if (item["torus"]) {
        shape.kind = Shape::Kind::Torus;
        shape.centre = ReadVector(item["torus"]);
        const std::vector<Field> radii = item["r"].Items(2, 2);
        shape.radii = {radii[0].Number(0.0f), radii[1].Number(1e-3f), 0.0f};
    } else {
        shape.kind = item["box"] ? Shape::Kind::Box : item["cylinder"] ? Shape::Kind::Cylinder : Shape::Kind::Ball;
        const Field centre = item["box"] ? item["box"] : item["cylinder"] ? item["cylinder"] : item["ball"];
        if (!centre) item.Fail("expected one of ball, box, cylinder, torus, limb and fin");
        shape.centre = ReadVector(centre);
        shape.radii = ReadSize(item["r"]);
    }
    return shape;
}

// A box around the balls at the beads also holds everything stretched between them. Other kinds
// use a ball around the centre, which fits any rotation: a box with radii 1, 2 and 2 reaches 3.
// The clipping by `top` only removes, so it can be ignored.
Extent ExtentOf(const Shape& shape) {
    Extent extent;
    const Placement& placement = shape.placement;
    for (const Vector4& bead : shape.beads) extent.Include(placement.ToModel(bead), bead.w * placement.scale);
    if (!shape.beads.empty()) return extent;

    const Vector3& radii = shape.radii;
    float reach = glm::length(radii);
    if (shape.kind == Shape::Kind::Ball) reach = std::max({radii.x, radii.y, radii.z});
    if (shape.kind == Shape::Kind::Torus) reach = radii.x + radii.y;
    extent.Include(placement.ToModel(shape.centre), reach * placement.scale);
    return extent;
}

}  // namespace

float Shape::Distance(Vector3 point) const {
    const float distance = LocalDistance(*this, placement.FromModel(point)) * placement.scale;
    // Clips away what lies above a height given in the model's space, not the shape's. A positive
    // smile raises that height to both sides: with top 1 and smile 0.5 it is 3 at x = 2.
    return top ? -SmoothMin(-distance, *top - point.y + smile * point.x * point.x, CLIP_ROUNDING) : distance;
}

float Shape::Along(Vector3 point) const {
    // With a single bone BoneChain::At gives the same answer everywhere, so the search can be
    // skipped.
    if (kind != Kind::Limb || chain.bones.size() == 1) return 0.0f;
    const Vector3 local = placement.FromModel(point);
    float nearest = FAR_AWAY;
    float place = 0.0f;
    for (size_t index = 1; index < beads.size(); ++index) {
        const Vector3 from = beads[index - 1];
        const Vector3 span = Vector3(beads[index]) - from;
        // The tiny addend prevents a division by zero where two beads coincide.
        const float along = glm::clamp(glm::dot(local - from, span) / (glm::dot(span, span) + 1e-9f), 0.0f, 1.0f);
        const float distance = glm::distance(local, from + span * along);
        // This has to run before `nearest` takes the new distance, or the comparison would never
        // hold.
        if (distance < nearest) place = static_cast<float>(index - 1) + along;
        nearest = std::min(nearest, distance);
    }
    // Spans count equally whatever their length: halfway along the third of eight gives 2.5 / 8 =
    // 0.3125.
    return place / static_cast<float>(beads.size() - 1);
}

std::vector<Shape> ReadShapes(const Field& item, const Field& part, const Palette& palette, const Rig& rig) {
    item.Allow({"ball", "box", "cylinder", "torus", "limb", "fin", "r", "round", "top", "smile", "blend", "cut",
                "color", "bone", "soft", "amount"},
               PLACEMENT_KEYS);
    Shape shape = ReadPrimitive(item);
    if (item["top"]) shape.top = item["top"].Number();
    shape.smile = item["smile"].NumberOr(0.0f);
    // The item's own blend comes first, then the part's, then the default.
    shape.blend = item["blend"].NumberOr(part["blend"].NumberOr(DEFAULT_BLEND, 0.0f, 10.0f), 0.0f, 10.0f);
    shape.isCut = item["cut"].Flag();
    // A cut without its own colour stays without one, which tells Part::PatchAt to keep the colour
    // around it.
    if (item["color"] || !shape.isCut) shape.color = palette.Read(item["color"] ? item["color"] : part["color"]);
    shape.softness = item["soft"].NumberOr(0.0f, 0.0f);
    shape.amount = item["amount"].NumberOr(1.0f, 0.0f, 1.0f);

    std::vector<Shape> copies;
    for (const Placement& placement : ReadPlacements(item, shape.centre)) {
        Shape& copy = copies.emplace_back(shape);
        copy.placement = placement;
        copy.extent = ExtentOf(copy);
        // Each copy finds its own bones. The sum is twice the middle's x and only its sign
        // matters, so a copy on the negative side follows the _l twin. The extent must be known by
        // then.
        copy.chain = rig.ReadChain(item["bone"] ? item["bone"] : part["bone"], copy.extent.low.x + copy.extent.high.x);
    }
    return copies;
}

}  // namespace bake
