// The engine's numbers. Space is left-handed with y up: heading 0 is +z and 90 is +x. Angles are in degrees.
// Zero vectors and zero scales are safe everywhere.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Vectors start at zero; rotations and matrices start as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.f;
inline constexpr float RADIANS_TO_DEGREES = 180.f / PI;

inline constexpr Vector3 ZERO{0.f, 0.f, 0.f};
inline constexpr Vector3 ONE{1.f, 1.f, 1.f};
inline constexpr Vector3 RIGHT{1.f, 0.f, 0.f};
inline constexpr Vector3 UP{0.f, 1.f, 0.f};
inline constexpr Vector3 FORWARD{0.f, 0.f, 1.f};
inline constexpr Quaternion NO_ROTATION{1.f, 0.f, 0.f, 0.f};

// sRGB with straight alpha, each channel in [0, 1]. Authored as "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1.f, 1.f, 1.f, 1.f};
inline constexpr Color BLACK{0.f, 0.f, 0.f, 1.f};
inline constexpr Color CLEAR{0.f, 0.f, 0.f, 0.f};

// (x, y) is the lower left corner. Authored as [x, y, width, height].
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const;
    // The least rect that holds both.
    Rect Joined(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. Authored as {"center": [...], "size": [...]}.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = FORWARD;  // unit length

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

// Unlike std::clamp, harmless when min > max.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}  // 0 counts as positive
bool Approximately(float a, float b);

// Halves round to even. The integer forms saturate, and give 0 for not-a-number.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(double value);

template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// These clamp t to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float InverseLerp(float a, float b, float value);  // in [0, 1]; 0 when a == b
float SmoothStep(float from, float to, float t);
float Repeat(float value, float length);  // in [0, length)
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxStep);
float DeltaAngle(float from, float to);  // the short way, in (-180, 180]

inline float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float SqrLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrLength(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float Length(Vector3 v) {
    return std::sqrt(SqrLength(v));
}
inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
// Zero for a vector of length 1e-5 or less.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
// Whether two points are less than 1e-5 apart.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
float Angle(Vector3 a, Vector3 b);  // in [0, 180]; 0 when either is zero
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Component-wise a / b, with 0 wherever b is 0.
Vector3 SafeDivide(Vector3 a, Vector3 b);

// Euler angles turn about z, then x, then y. They read back in [0, 360).
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float x, float y, float z);
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns +z to `forward`; no rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(const Quaternion& rotation);
// Both take the short way and clamp t to [0, 1]; Lerp is cheaper, Slerp turns at an even rate.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);

Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);

}  // namespace engine
