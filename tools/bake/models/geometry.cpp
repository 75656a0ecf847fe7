/*
 * Turns numbers in a description into vectors, curves and placements for the code that builds
 * shapes. The plain readers check the length of each list and, where it matters, the smallest
 * value. ReadPlacements combines the spots, ring, mirror and own transform of an item into one
 * flat list, so callers simply loop over the copies. OnSpline, OnCircle and Direction supply the
 * curve and frame arithmetic for swept shapes.
 */
#include "bake/models/geometry.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

namespace bake {
namespace {

constexpr size_t MAX_BEADS = 64;
constexpr int MAX_RING_COPIES = 64;
constexpr float SMALLEST_SIZE = 1e-3f;

Matrix3 RotationOf(Vector3 degrees) {
    return glm::mat3_cast(engine::FromEuler(degrees));
}

// "at" is one point, or a list of points that may each add a scale and a heading.
std::vector<Placement> ReadSpots(const Field& at) {
    const std::vector<Field> items = at.Items(0, MAX_BEADS);
    // A leading number means that "at" is itself one point rather than a list of points.
    if (items.empty() || items.front().IsNumber()) return {{.origin = ReadVectorOr(at, Vector3(0.0f))}};
    std::vector<Placement> spots;
    for (const Field& item : items) {
        const std::vector<Field> numbers = item.Items(3, 5);
        // The optional fourth number is a scale and the fifth a heading in degrees about the y
        // axis, so a heading can only be given together with a scale.
        spots.push_back({RotationOf({0.0f, numbers.size() > 4 ? numbers[4].Number() : 0.0f, 0.0f}),
                         {numbers[0].Number(), numbers[1].Number(), numbers[2].Number()},
                         numbers.size() > 3 ? numbers[3].Number(SMALLEST_SIZE) : 1.0f});
    }
    return spots;
}

std::vector<Placement> ReadRing(const Field& item) {
    const std::string axisName = item["axis"].TextOr("y");
    if (axisName != "x" && axisName != "y" && axisName != "z") item["axis"].Fail("expected x, y or z");
    Vector3 axis(0.0f);
    axis[axisName[0] - 'x'] = 1.0f;
    // Any direction at right angles to the axis would do for "out"; along the axis itself, turning
    // would leave every copy in the same place.
    const Vector3 outward = axisName == "y" ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);

    const int count = item["ring"].IntegerOr(1, 1, MAX_RING_COPIES);
    const float arc = item["arc"].NumberOr(0.0f);
    // With "arc" the copies span it from end to end, centred on "turn": 3 copies over 90 degrees
    // stand at -45, 0 and 45. Without it they share the full circle and begin at "turn": 4 copies
    // stand at 0, 90, 180 and 270. An explicit arc of 360 puts the first and last copies on the
    // same spot.
    const float step =
        item["arc"] ? arc / static_cast<float>(std::max(count - 1, 1)) : 360.0f / static_cast<float>(count);
    const float first = item["turn"].NumberOr(0.0f) - arc / 2.0f;
    std::vector<Placement> ring;
    for (int copy = 0; copy < count; ++copy) {
        const Matrix3 turn = RotationOf(axis * (first + step * static_cast<float>(copy)));
        ring.push_back({turn, turn * outward * item["out"].NumberOr(0.0f)});
    }
    return ring;
}

// Applies the inner placement first, then the outer. One scale per placement is enough because
// even scaling commutes with rotation and mirroring.
Placement Nested(const Placement& outer, const Placement& inner) {
    return {outer.axes * inner.axes, outer.ToModel(inner.origin), outer.scale * inner.scale};
}

}  // namespace

Vector3 ReadVector(const Field& field) {
    if (field.IsNumber()) return Vector3(field.Number());
    const std::vector<Field> numbers = field.Items(3, 3);
    return {numbers[0].Number(), numbers[1].Number(), numbers[2].Number()};
}

Vector3 ReadVectorOr(const Field& field, Vector3 fallback) {
    return field ? ReadVector(field) : fallback;
}

Vector3 ReadSize(const Field& field) {
    const Vector3 size = ReadVector(field);
    if (std::min({size.x, size.y, size.z}) < SMALLEST_SIZE)
        field.Fail(fmt::format("expected sizes of at least {}", SMALLEST_SIZE));
    return size;
}

Matrix3 ReadRotation(const Field& field) {
    return RotationOf(ReadVectorOr(field, Vector3(0.0f)));
}

std::vector<Vector4> ReadBeads(const Field& field, size_t fewest) {
    std::vector<Vector4> beads;
    for (const Field& item : field.Items(fewest, MAX_BEADS)) {
        const std::vector<Field> numbers = item.Items(4, 4);
        beads.emplace_back(numbers[0].Number(), numbers[1].Number(), numbers[2].Number(), numbers[3].Number(0.0f));
    }
    return beads;
}

std::vector<Vector2> ReadOutline(const Field& field, size_t fewest) {
    std::vector<Vector2> points;
    for (const Field& item : field.Items(fewest, MAX_BEADS)) {
        const std::vector<Field> numbers = item.Items(2, 2);
        points.emplace_back(numbers[0].Number(), numbers[1].Number());
    }
    return points;
}

// A Catmull-Rom curve that passes through each bead and blends the radius in w along with the
// position. Fewer than two beads would make the unsigned subtractions below wrap around.
Vector4 OnSpline(const std::vector<Vector4>& beads, float along) {
    const float place = glm::clamp(along, 0.0f, 1.0f) * static_cast<float>(beads.size() - 1);
    // The limit keeps the end of the curve inside the last span: with 3 beads, 0.75 gives span 1
    // and t 0.5, while 1 gives span 1 and t 1.
    const size_t span = std::min(static_cast<size_t>(place), beads.size() - 2);
    const float t = place - static_cast<float>(span);
    const Vector4 from = beads[span];
    const Vector4 to = beads[span + 1];
    // Past either end a neighbour is made up by continuing the span in a straight line, so two
    // beads alone give a straight segment.
    const Vector4 before = span > 0 ? beads[span - 1] : 2.0f * from - to;
    const Vector4 after = span + 2 < beads.size() ? beads[span + 2] : 2.0f * to - from;
    const Vector4 quadratic = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector4 cubic = 3.0f * (from - to) + after - before;
    Vector4 bead = from + 0.5f * t * (to - before + t * (quadratic + t * cubic));
    // The curve can overshoot between beads, which could otherwise turn a small radius negative.
    bead.w = std::max(bead.w, 0.0f);
    return bead;
}

Vector2 OnCircle(int step, int steps) {
    const float angle = FULL_TURN * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

Vector3 Direction(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vector3(0.0f, 1.0f, 0.0f);
}

void Extent::Include(Vector3 centre, float radius) {
    Include({centre - radius, centre + radius});
}

void Extent::Include(const Extent& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

float Extent::LongestSide() const {
    const Vector3 sides = high - low;
    return std::max({sides.x, sides.y, sides.z});
}

std::vector<Placement> ReadPlacements(const Field& item, Vector3 pivot) {
    const Matrix3 rotation = ReadRotation(item["rot"]);
    const float scale = item["scale"].NumberOr(1.0f, SMALLEST_SIZE);
    // The origin is chosen so that the pivot maps to itself: with pivot (0, 2, 0), scale 0.5 and
    // no rotation it is (0, 1, 0), and the pivot lands on 1 + 2 * 0.5 = 2.
    const Placement own{rotation, pivot - rotation * pivot * scale, scale};
    const Placement mirror{glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1)};
    std::vector<Placement> placements;
    for (const Placement& spot : ReadSpots(item["at"])) {
        for (const Placement& turn : ReadRing(item)) {
            // The item's own rotation and scale apply first, then the ring, then the spot. The
            // mirror comes last, so it reflects the finished copy across the model's x = 0 plane,
            // and each reflection directly follows its original.
            placements.push_back(Nested(spot, Nested(turn, own)));
            if (item["mirror"].Flag()) placements.push_back(Nested(mirror, placements.back()));
        }
    }
    return placements;
}

}  // namespace bake
