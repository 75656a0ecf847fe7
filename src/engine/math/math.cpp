/*
 * Carries out the box tests, rounding, interpolation, vector and rotation maths that the header
 * declares. Degenerate input is caught at a few shared points: Normalized turns a vector too short
 * to have a direction into exactly ZERO, and AngleAxis and LookRotation compare against that to
 * fall back to no rotation. The roundings to int all pass through TruncateToInt, which deals with
 * overflow. Rotations are taken to be unit quaternions.
 */
#include "engine/math/math.h"

#include <limits>

namespace engine {

namespace {

constexpr float SHORTEST_LENGTH = 1e-5f;

// Angles a hair under 0 read as 0 rather than as 359.99997.
float PositiveAngle(float radians) {
    const float degrees = radians * RADIANS_TO_DEGREES;
    if (degrees >= 0.f) return degrees;
    return degrees > -1e-4f ? 0.f : degrees + 360.f;
}

// Crossing with a nearly parallel axis would leave almost nothing to normalise, so a unit
// direction lying mostly along x is crossed with UP instead.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Normalized(Cross(std::abs(direction.x) < 0.9f ? RIGHT : UP, direction));
}

}  // namespace

bool Rect::Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, ZERO});
}

bool Bounds::Intersects(const Bounds& other) const {
    // The gap on each axis is the distance between centres less both half sizes. Centres 3 apart
    // with extents 1 and 2 give 0, so boxes that just touch do intersect.
    const Vector3 gap = glm::abs(center - other.center) - extents - other.extents;
    return gap.x <= 0.f && gap.y <= 0.f && gap.z <= 0.f;
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, ZERO});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // A matrix column is the image of one axis. Its absolute parts, times the extent, are the
    // farthest that axis can reach: extents of 1 turned 45 degrees about y reach 0.707 + 0.707 =
    // 1.414 along x.
    const auto reach = [&](int axis) { return glm::abs(Vector3(matrix[axis])) * extents[axis]; };
    return {TransformPoint(matrix, center), reach(0) + reach(1) + reach(2)};
}

bool Approximately(float a, float b) {
    // The tolerance is relative, about 0.001 at 1000. This tiny floor keeps it above 0, without
    // which two zeros would fail the strict comparison.
    const float smallest = std::numeric_limits<float>::denorm_min() * 8.f;
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest);
}

float Round(float value) {
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp is done in double, which holds both int limits exactly; in float the upper one
    // would round up to 2147483648 and overflow the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0.f : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

float Repeat(float value, float length) {
    if (length <= 0.f) return 0.f;
    const float rest = value - std::floor(value / length) * length;
    // Rounding can land on length itself: a value of -1e-9 with length 360 gives 360, which must
    // wrap to 0 to stay in range.
    return rest >= 0.f && rest < length ? rest : 0.f;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is on its way back: 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, length * 2.f) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
Vector2 Normalized(Vector2 v) {
    return Vector2(Normalized(Vector3(v, 0.f)));
}

Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > SHORTEST_LENGTH ? v / length : ZERO;
}

bool Approximately(Vector2 a, Vector2 b) {
    return Distance(a, b) < SHORTEST_LENGTH;
}
bool Approximately(Vector3 a, Vector3 b) {
    return Distance(a, b) < SHORTEST_LENGTH;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.f ? target : current + (target - current) / distance * maxStep;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives not-a-number,
    // hence the clamp.
    return lengths < 1e-15f ? 0.f : std::acos(Clamp(Dot(a, b) / lengths, -1.f, 1.f)) * RADIANS_TO_DEGREES;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 SafeDivide(Vector3 a, Vector3 b) {
    const auto divide = [](float x, float y) { return std::abs(y) < 1e-12f ? 0.f : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Quaternion FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where +z ends up, and this is its length along the ground. As it is never negative,
    // pitch stays within 90 degrees of level: a pitch of 100 reads back as 80, with yaw and roll
    // both 180.
    const float level = std::hypot(m[2][0], m[2][2]);
    const float pitch = PositiveAngle(std::atan2(-m[2][1], level));
    // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
    if (level < 1e-4f) return {pitch, PositiveAngle(std::atan2(-m[0][2], m[0][0])), 0.f};
    return {pitch, PositiveAngle(std::atan2(m[2][0], m[2][2])), PositiveAngle(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == ZERO ? NO_ROTATION : glm::angleAxis(degrees * DEGREES_TO_RADIANS, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == ZERO) return NO_ROTATION;
    const Vector3 x = Normalized(Cross(up, z));
    // Forward runs along up, so up cannot settle the roll; the plain turn from +z is used.
    if (x == ZERO) return FromToRotation(FORWARD, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    // For opposite vectors the sum below nearly vanishes and holds no axis, so any half turn
    // across the vector serves.
    if (Dot(a, b) < -0.99999f) return AngleAxis(180.f, AnyPerpendicular(a));
    // One plus the cosine, with the cross product, is a multiple of the half-angle quaternion. At
    // 90 degrees that is 1 and 1, normalised to 0.707, the cosine and sine of 45.
    return glm::normalize(Quaternion(1.f + Dot(a, b), Cross(a, b)));
}

Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so b is flipped when it lies on the far
    // side of a.
    return glm::normalize(a * (1.f - t) + b * (t * Sign(glm::dot(a, b))));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute w keeps the result in [0, 180], and atan2 stays accurate for tiny turns where
    // acos would not.
    return 2.f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RADIANS_TO_DEGREES;
}

Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.f), Vector4(axes[1] * scale.y, 0.f), Vector4(axes[2] * scale.z, 0.f),
            Vector4(position, 1.f)};
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1.f));
}

}  // namespace engine
