#pragma once

#include <limits>
#include <vector>

#include "bake/fields.h"
#include "engine/math/math.h"

namespace bake {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Matrix3 = glm::mat3;

inline constexpr float FULL_TURN = 6.2831853f;
inline constexpr float FAR_AWAY = 1e9f;

// [x, y, z], or one number for all three.
Vector3 ReadVector(const Field& field);
Vector3 ReadVectorOr(const Field& field, Vector3 fallback);
// Like ReadVector, with every number above zero.
Vector3 ReadSize(const Field& field);
// Euler angles in degrees; absent is no rotation.
Matrix3 ReadRotation(const Field& field);
// A list of [x, y, z, radius].
std::vector<Vector4> ReadBeads(const Field& field, size_t fewest);
// A list of [x, y].
std::vector<Vector2> ReadOutline(const Field& field, size_t fewest);

// The smooth curve through two or more beads, at `along` from 0 to 1.
Vector4 OnSpline(const std::vector<Vector4>& beads, float along);
// The unit vector at `step` of `steps` around a circle.
Vector2 OnCircle(int step, int steps);
// Up for a vector without length.
Vector3 Direction(Vector3 vector);

// An axis-aligned box that starts empty.
struct Extent {
    void Include(Vector3 centre, float radius);
    void Include(const Extent& other);
    float LongestSide() const;
    float SquaredDistanceTo(Vector3 point) const {
        const Vector3 outside = glm::max(glm::max(low - point, point - high), 0.0f);
        return glm::dot(outside, outside);
    }

    Vector3 low{FAR_AWAY};
    Vector3 high{-FAR_AWAY};
};

// Where one copy of a described item goes: turned, perhaps mirrored, evenly scaled and moved.
struct Placement {
    Vector3 ToModel(Vector3 point) const { return origin + axes * point * scale; }
    Vector3 FromModel(Vector3 point) const { return (point - origin) * axes / scale; }
    bool IsMirrored() const { return glm::determinant(axes) < 0.0f; }

    Matrix3 axes{1.0f};
    Vector3 origin{0.0f};
    float scale = 1.0f;
};

// The keys that ReadPlacements reads, which every shape, extra and attachment may have.
inline const std::initializer_list<std::string_view> PLACEMENT_KEYS = {"at",   "scale", "rot", "ring",  "axis",
                                                                       "turn", "arc",   "out", "mirror"};

// One placement for each copy of the item. Its "rot" turns it about `pivot`.
std::vector<Placement> ReadPlacements(const Field& item, Vector3 pivot = Vector3(0.0f));

}  // namespace bake
