/*
 * Paints eyes and spots as thin meshes just above the surface of a part. AddEyes and AddSpots read
 * an item, repeat it for each placement and set up a DecalFrame, which turns flat offsets into
 * points on the part. EyePainter builds an eye from concentric bands, each made of two rings that
 * are clipped at the lid, whereas AddSpot makes a simple fan. Points are appended to the sculpture
 * in order, and the triangles rely on that order for their indices.
 */
#include "bake/models/decals.h"

namespace bake {
namespace {

// Keeps a decal clear of the surface it lies on, as coinciding faces would flicker.
constexpr float DECAL_LIFT = 0.003f;
constexpr float EYE_GLOW = 0.8f;
const Vector3 EYE_INK(0.141f, 0.071f, 0.18f);
const Vector3 EYE_SHINE(1.0f);
const Vector3 LID_SHADOW(0.88f, 0.9f, 0.98f);

// A flat, upright frame that touches a part.
struct DecalFrame {
    DecalFrame(const Part& part, Vector3 near) : part(part), centre(part.Snap(near)) {
        const Vector3 normal = part.Normal(centre, 0.05f);
        // The slight tilt keeps the cross product from vanishing on a surface that faces straight
        // up: a normal of (0, 1, 0) still gives a `right` of (1, 0, 0).
        right = Direction(glm::cross(Vector3(0.0f, 1.0f, -0.01f), normal));
        up = glm::cross(normal, right);
    }

    // Snaps again after the flat offset, so a wide decal follows the curve of the part.
    Vector3 OnSurface(Vector2 offset) const { return part.Snap(centre + right * offset.x + up * offset.y); }

    const Part& part;
    Vector3 centre;
    Vector3 right;
    Vector3 up;
};

// Draws one eye in units of its own half-width and half-height.
class EyePainter {
public:
    // "lid" runs from 0, at the top edge (height 1), through 0.5, across the middle (height 0), to
    // 1, at the bottom edge (height -1). Without it the lid is too far off to clip anything. The
    // slant is multiplied by `outward` so that left and right eyes mirror each other.
    EyePainter(Sculpture& sculpture, const Field& item, const DecalFrame& frame, float scale, int bone)
        : sculpture(sculpture),
          item(item),
          frame(frame),
          bone(bone),
          radii(ReadSize(item["r"]) * scale),
          outward(frame.centre.x < 0.0f ? -1.0f : 1.0f),
          sides(item["sides"].IntegerOr(20, 3, 64)),
          lidHeight(item["lid"] ? 1.0f - 2.0f * item["lid"].Number(0.0f, 1.0f) : FAR_AWAY),
          lidSlope(outward * std::tan(glm::radians(item["slant"].NumberOr(0.0f, -60.0f, 60.0f)))) {}

    void Paint() const { item["color"] ? PaintFullEye() : PaintBead(); }

private:
    struct Circle {
        Vector2 centre;
        Vector2 radii;
        float aboveLid = 0.0f;  // how far it may reach past the lid
    };

    // `top` and `bottom` blend by height around the ring. `lift` is in half-widths of the eye.
    struct Ink {
        Vector3 top;
        Vector3 bottom;
        float glow = EYE_GLOW;
        float lift = 0.0f;
    };

    void PaintFullEye() const {
        const Vector3 irisColor = sculpture.palette.Read(item["color"]);
        const Vector3 white = sculpture.palette.ReadOr(item["white"], EYE_SHINE);
        const float irisRadius = item["iris"].NumberOr(0.7f, 0.1f, 1.0f);
        // The pupil is a fraction of the iris, so by default it is 0.7 * 0.68 = 0.476 of the eye,
        // and with "slit" 0.19 wide.
        const float pupilRadius = irisRadius * item["pupil"].NumberOr(0.68f, 0.1f, 0.95f);
        // Against `outward`, so a positive "inward" turns both eyes towards the middle.
        const Vector2 gaze(-outward * item["inward"].NumberOr(0.16f, -1.0f, 1.0f), -0.02f);
        const Circle pupil{gaze, {pupilRadius * (item["slit"].Flag() ? 0.4f : 1.0f), pupilRadius}};
        const Circle iris{gaze, Vector2(irisRadius)};
        const Circle ball{Vector2(0.0f), Vector2(1.0f)};

        Disc(pupil, {EYE_INK, EYE_INK}, sides);
        Band(pupil, iris, {glm::mix(irisColor, EYE_INK, 0.75f), irisColor}, sides);
        Band(iris, ball, {white * LID_SHADOW, white}, sides);
        const Ink rim{EYE_INK, sculpture.palette.ReadOr(item["rim"], EYE_INK), 0.6f};
        // The inner ring stops at the lid while the outer may reach 0.2 past it, which leaves a
        // rim visible along a lowered lid.
        Band(ball, {{0.0f, 0.05f}, Vector2(1.085f), 0.2f}, rim, sides);
        Highlight(gaze + Vector2(-0.34f, 0.42f) * irisRadius, irisRadius * 0.32f, 0.025f, sides * 3 / 5);
        Highlight(gaze + Vector2(0.36f, -0.4f) * irisRadius, irisRadius * 0.13f, 0.025f, 6);
    }

    void PaintBead() const {
        Disc({Vector2(0.0f), Vector2(1.06f)}, {EYE_INK, EYE_INK, EYE_GLOW, 0.04f}, sides);
        Highlight({-0.25f, 0.36f}, 0.36f, 0.1f, 7);
    }

    void Highlight(Vector2 centre, float radius, float lift, int corners) const {
        // Pushes the highlight down until it fits below the lid: with the lid at 0 and a radius of
        // 0.2, the centre is at -0.2 or lower.
        centre.y = std::min(centre.y, LidAt(centre.x) - radius);
        Disc({centre, Vector2(radius)}, {EYE_SHINE, EYE_SHINE, 1.0f, lift}, std::max(corners, 5));
    }

    // A band whose inner ring has shrunk to a point, so discs need no triangle code of their own.
    void Disc(const Circle& circle, const Ink& ink, int corners) const {
        Band({circle.centre, Vector2(0.0f)}, circle, ink, corners);
    }

    void Band(const Circle& inner, const Circle& outer, const Ink& ink, int corners) const {
        // Kept in a statement of its own because Ring appends points: both rings must be laid down
        // one after the other, with equally many corners.
        const uint32_t innerRing = Ring(inner, ink, corners);
        sculpture.AddBand(innerRing, Ring(outer, ink, corners), corners);
    }

    uint32_t Ring(const Circle& circle, const Ink& ink, int corners) const {
        const auto first = static_cast<uint32_t>(sculpture.points.size());
        for (int corner = 0; corner < corners; ++corner) {
            const Vector2 around = OnCircle(corner, corners);
            Vector2 place = circle.centre + around * circle.radii;
            // Corners above the lid slide straight down onto its line, so the number of points
            // stays the same however far the eye is closed.
            place.y = std::min(place.y, LidAt(place.x) + circle.aboveLid);
            const Vector3 onSkin = frame.OnSurface(place * Vector2(radii));
            const Vector3 normal = frame.part.Normal(onSkin, 0.03f);
            // The bulge is 1.12 times `radii.z` in the middle, 0.12 times at the edge, and 0 from
            // about 1.06 outwards, where the rim meets the skin.
            const float dome = radii.z * std::max(1.12f - glm::dot(place, place), 0.0f);
            // The normal leans outwards with the distance from the middle, which shades the eye
            // rounder than its shape.
            sculpture.Add({.position = onSkin + normal * (dome + ink.lift * radii.x + DECAL_LIFT),
                           .normal = normal + (frame.right * place.x + frame.up * place.y) * 0.4f,
                           .color = glm::mix(ink.top, ink.bottom, 0.5f - 0.5f * around.y),
                           .skin = {bone},
                           .glow = ink.glow,
                           .isOutlined = false});
        }
        return first;
    }

    float LidAt(float x) const { return lidHeight + lidSlope * x; }

    Sculpture& sculpture;
    const Field& item;
    const DecalFrame& frame;
    int bone;
    Vector3 radii;  // half-width, half-height, bulge
    // Declared before `lidSlope`, whose initializer uses it.
    float outward;
    int sides;
    float lidHeight;
    float lidSlope;
};

void AddSpot(Sculpture& sculpture, const Field& item, const DecalFrame& frame, float radius) {
    const int sides = item["sides"].IntegerOr(14, 3, 64);
    const auto add = [&](Vector3 position) {
        Point point = sculpture.SurfacePoint(frame.part, position);
        // Larger spots stand off further: a radius of 0.1 gives 0.003 + 0.003 = 0.006.
        point.position += point.normal * (DECAL_LIFT + radius * 0.03f);
        point.color = sculpture.palette.Read(item["color"]);
        point.glow = item["glow"].NumberOr(point.glow, 0.0f, 1.0f);
        point.isOutlined = false;
        return sculpture.Add(point);
    };
    const uint32_t middle = add(frame.centre);
    for (int side = 0; side < sides; ++side) add(frame.OnSurface(OnCircle(side, sides) * radius));
    for (int side = 0; side < sides; ++side) {
        // The ring follows the middle point directly, so corner 0 is `middle + 1`, and the
        // remainder joins the last corner to the first.
        sculpture.AddTriangle(middle, middle + 1 + side, middle + 1 + (side + 1) % sides);
    }
}

}  // namespace

void AddEyes(Sculpture& sculpture, const Field& item) {
    item.Allow({"eye", "name", "r", "on", "bone", "sides", "color", "rim", "white", "iris", "pupil", "slit", "inward",
                "lid", "slant"},
               PLACEMENT_KEYS);
    const Part& part = sculpture.ReadPart(item["on"]);
    std::optional<int> bone;
    for (const Placement& placement : ReadPlacements(item)) {
        const DecalFrame frame(part, placement.ToModel(ReadVector(item["eye"])));
        // The first placement claims the bone and the others share it. Its x is set to 0, midway
        // between mirrored eyes.
        if (!bone) {
            const int head = item["bone"] ? sculpture.rig.ReadChain(item["bone"], frame.centre.x).bones.front()
                                          : sculpture.SurfacePoint(part, frame.centre).skin.first;
            bone = sculpture.rig.ClaimEyeBone(head, {0.0f, frame.centre.y, frame.centre.z});
        }
        EyePainter(sculpture, item, frame, placement.scale, *bone).Paint();
    }
}

void AddSpots(Sculpture& sculpture, const Field& item) {
    item.Allow({"spots", "name", "on", "sides", "color", "glow"}, PLACEMENT_KEYS);
    const Part& part = sculpture.ReadPart(item["on"]);
    for (const Placement& placement : ReadPlacements(item)) {
        // The first three components of a spot are its centre and the fourth its radius, which
        // grows with the placement's scale.
        for (const Vector4& spot : ReadBeads(item["spots"], 1)) {
            AddSpot(sculpture, item, DecalFrame(part, placement.ToModel(spot)), spot.w * placement.scale);
        }
    }
}

}  // namespace bake
