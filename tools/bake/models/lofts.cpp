/*
 * Sweeps tubes and leaves along splines and adds their points and triangles to the sculpture, once
 * per placement. For a tube, the beads are sampled into joints in model space, the joints receive
 * frames, and TubeLoft lays rings of points around them and joins neighbouring rings into bands. A
 * leaf stays in the item's own space until each point is placed, and is built as two strips that
 * meet at the rib. Both take their points from a Brush before adding them.
 */
#include "bake/models/lofts.h"

#include "bake/models/brush.h"

namespace bake {
namespace {

constexpr int MAX_LOFT_STEPS = 128;
constexpr float ALONG_THE_AXIS = 50.0f;  // a slope so steep that the normal is the tube's direction

struct TubeJoint {
    Vector3 centre;
    float radius;
    float along;
    Vector3 forward{};
    Vector3 side{};
    float narrowing = 0.0f;
};

// Gives each joint a frame that twists as little as it can from the one before.
void OrientJoints(std::vector<TubeJoint>& joints) {
    // Must run from first to last, because each joint carries on the finished side vector of the
    // one before it.
    for (size_t index = 0; index < joints.size(); ++index) {
        const TubeJoint& before = joints[index > 0 ? index - 1 : 0];
        const TubeJoint& after = joints[std::min(index + 1, joints.size() - 1)];
        TubeJoint& joint = joints[index];
        joint.forward = Direction(after.centre - before.centre);
        // The radius lost per unit of length, used as the slope of the normal: a drop of 0.1 over
        // a length of 0.1 gives 1, which tilts it 45 degrees forward. The small addend avoids
        // dividing by zero where joints coincide.
        joint.narrowing = (before.radius - after.radius) / (glm::distance(before.centre, after.centre) + 1e-6f);
        // The starting side must not be nearly parallel to the tube, or removing the forward part
        // below would leave almost nothing to normalise.
        const Vector3 firstSide = std::abs(joint.forward.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 side = index > 0 ? before.side : firstSide;
        joint.side = Direction(side - joint.forward * glm::dot(side, joint.forward));
    }
}

std::vector<TubeJoint> ReadJoints(const Sculpture& sculpture, const Field& item, const Placement& placement) {
    const std::vector<Vector4> beads = ReadBeads(item["tube"], 2);
    // By default there is one step per span, which puts a joint on each bead. More steps round off
    // the bends.
    const int steps = item["steps"].IntegerOr(static_cast<int>(beads.size()) - 1, 1, MAX_LOFT_STEPS);
    std::vector<TubeJoint> joints;
    for (int step = 0; step <= steps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        const Vector4 bead = OnSpline(beads, along);
        Vector3 centre = placement.ToModel(bead);
        // Snapping moves only the centre, and does so before the frames are made, so that they
        // follow the path over the surface.
        if (item["snap"].Flag()) centre = sculpture.ReadPart(item["on"]).Snap(centre);
        joints.push_back({centre, bead.w * placement.scale, along});
    }
    OrientJoints(joints);
    return joints;
}

class TubeLoft {
public:
    TubeLoft(Sculpture& sculpture, const Field& item, const Placement& placement)
        : item(item),
          joints(ReadJoints(sculpture, item, placement)),
          brush(sculpture, item, joints.front().centre, joints.back().centre),
          sides(item["sides"].IntegerOr(6, 3, 64)) {}

    // Stacked cups ignore "caps" and "closed", which only the smooth form reads.
    void Add() { item["flare"] ? AddStackedCups(item["flare"].Number(0.0f, 1.0f)) : AddSmooth(); }

private:
    // Widths and shifts are in radii of the joint; a positive slope leans the normal forward.
    struct RingShape {
        float width = 1.0f;
        float shift = 0.0f;
        float slope = 0.0f;
    };

    void AddSmooth() {
        const TubeJoint& start = joints.front();
        const TubeJoint& end = joints.back();
        // A ring of width 0 collapses to a point, which closes the start 0.8 radii behind the
        // first joint.
        if (item["snap"].Flag() || item["closed"].Flag()) Extend(start, {0.0f, -0.8f, -ALONG_THE_AXIS}, 0.0f);
        for (const TubeJoint& joint : joints) Extend(joint, {.slope = joint.narrowing}, joint.along);
        const int caps = item["caps"].IntegerOr(1, 0, 2);
        // Two caps make a rounded end: a ring at width 0.72 and shift 0.68 lies close to the unit
        // circle, and the tip follows at 1. A single cap is a blunter point at 0.7, and none
        // leaves the tube open.
        if (caps == 2) Extend(end, {0.72f, 0.68f, 1.0f}, 1.0f);
        if (caps > 0) Extend(end, {0.0f, caps == 2 ? 1.0f : 0.7f, ALONG_THE_AXIS}, 1.0f);
    }

    // Each span becomes a separate cup that widens forward: a flare of 0.2 takes it from 0.8 to
    // 1.2 radii.
    void AddStackedCups(float flare) {
        for (size_t index = 1; index < joints.size(); ++index) {
            lastRing.reset();
            Extend(joints[index - 1], {1.0f - flare}, 0.0f);
            Extend(joints[index], {1.0f + flare}, 1.0f);
            // The rim is laid down again with a forward normal, and without a band to the old
            // ring, so the cup keeps a hard edge. The fan then closes it with two triangles fewer
            // than it has sides.
            lastRing.reset();
            Extend(joints[index], {1.0f + flare, 0.0f, 3.0f}, 1.0f);
            for (int side = 2; side < sides; ++side) {
                brush.sculpture.AddTriangle(*lastRing, *lastRing + side - 1, *lastRing + side);
            }
        }
    }

    // Adds one ring and joins it to the previous one, if there is any. Resetting lastRing
    // beforehand starts a detached piece.
    void Extend(const TubeJoint& joint, RingShape shape, float tint) {
        const auto ring = static_cast<uint32_t>(brush.sculpture.points.size());
        for (int side = 0; side < sides; ++side) {
            const Vector2 around = OnCircle(side, sides);
            const Vector3 outward = joint.side * around.x + glm::cross(joint.forward, joint.side) * around.y;
            const Vector3 position =
                joint.centre + (outward * shape.width + joint.forward * shape.shift) * joint.radius;
            brush.sculpture.Add(brush.At(position, outward + joint.forward * shape.slope, tint, joint.along));
        }
        if (lastRing) brush.sculpture.AddBand(*lastRing, ring, sides);
        lastRing = ring;
    }

    const Field& item;
    // Must stay declared before the brush, whose initialiser reads the first and last joints.
    std::vector<TubeJoint> joints;
    Brush brush;
    int sides;
    std::optional<uint32_t> lastRing;
};

void AddLeaf(Sculpture& sculpture, const Field& item, const Placement& placement, const std::vector<Vector4>& rib) {
    const Brush brush(sculpture, item, placement.ToModel(rib.front()), placement.ToModel(rib.back()));
    const int steps = item["steps"].IntegerOr(5, 1, MAX_LOFT_STEPS);
    const float notch = item["notch"].NumberOr(0.0f, 0.0f, 1.0f);
    const float fold = item["fold"].NumberOr(0.3f);
    const auto add = [&](int step, float side, float reach) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        const Vector4 bead = OnSpline(rib, along);
        // OnSpline clamps its input, so at the base and tip this difference becomes one-sided
        // instead of running off the rib.
        const Vector3 forward = Direction(OnSpline(rib, along + 0.02f) - OnSpline(rib, along - 0.02f));
        const Vector3 across(side, 0.0f, 0.0f);
        const Vector3 up = glm::cross(forward, Vector3(1.0f, 0.0f, 0.0f));
        // A reach of 0 is the rib and 1 the outer edge, which the fold lowers and the notch pushes
        // towards the tip.
        const Vector3 position = Vector3(bead) + (across - up * fold + forward * notch * 0.7f) * bead.w * reach;
        const Vector3 normal = up + across * fold * 0.9f + Vector3(0.0f, 0.6f, 0.0f);
        Point point =
            brush.At(placement.ToModel(position), placement.axes * normal, along * 0.8f + reach / 4.0f, along);
        point.color *= side > 0.0f ? 1.0f : 0.93f;
        point.isOutlined = false;
        return sculpture.Add(point);
    };

    const size_t firstIndex = sculpture.indices.size();
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step < steps; ++step) {
            // The steps share no points because a notch gives the same step two different edges:
            // one step ends at full reach and the next begins at 1 - notch, which makes a
            // sawtooth.
            const std::array corners = {add(step, side, 0.0f), add(step + 1, side, 0.0f), add(step + 1, side, 1.0f),
                                        add(step, side, 1.0f - notch)};
            sculpture.AddTriangle(corners[0], corners[1], corners[2]);
            sculpture.AddTriangle(corners[0], corners[2], corners[3]);
        }
    }
    if (item["topOnly"].Flag()) return;
    // Repeating the indices backwards reverses the winding of each triangle, which gives an
    // underside that reuses the same points and normals.
    for (size_t index = sculpture.indices.size(); index > firstIndex; --index) {
        sculpture.indices.push_back(sculpture.indices[index - 1]);
    }
}

}  // namespace

void AddTubes(Sculpture& sculpture, const Field& item) {
    Brush::Allow(item, {"tube", "sides", "steps", "caps", "closed", "flare", "snap", "on"});
    for (const Placement& placement : ReadPlacements(item)) TubeLoft(sculpture, item, placement).Add();
}

void AddLeaves(Sculpture& sculpture, const Field& item) {
    Brush::Allow(item, {"leaf", "steps", "notch", "fold", "vary", "topOnly"});
    constexpr float GOLDEN_ANGLE = 2.4f;
    float phase = 0.0f;
    for (const Placement& placement : ReadPlacements(item)) {
        std::vector<Vector4> rib = ReadBeads(item["leaf"], 2);
        phase += GOLDEN_ANGLE;
        // Bends each copy by a repeatable amount that grows from nothing at the base to the full
        // rise at the tip. With "vary" 0.1 the first tip moves by 0.1 * sin(2.4), about 0.068, and
        // the second by about -0.1.
        const float risePerBead = item["vary"].NumberOr(0.0f) * std::sin(phase) / static_cast<float>(rib.size() - 1);
        for (size_t index = 0; index < rib.size(); ++index) rib[index].y += risePerBead * static_cast<float>(index);
        AddLeaf(sculpture, item, placement, rib);
    }
}

}  // namespace bake
