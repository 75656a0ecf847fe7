#pragma once

#include <functional>

#include "engine/math/math.h"

namespace engine {

// What a tween moves. Every kind of value travels as four floats.
struct TweenTrack {
    std::function<Vector4()> read;  // gives the start value when the tween starts moving; without it `from` holds
    std::function<void(const Vector4& from, const Vector4& to, float progress)> write;
    Vector4 from{0};
    Vector4 to{0};

    static Vector4 Pack(float value) { return {value, 0, 0, 0}; }
    static Vector4 Pack(Vector2 value) { return {value, 0, 0}; }
    static Vector4 Pack(Vector3 value) { return {value, 0}; }
    static Vector4 Pack(Vector4 value) { return value; }
    static Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
    static Vector4 Pack(Quaternion value) { return {value.x, value.y, value.z, value.w}; }

    // Exact at both ends, and not clamped. Rotations take the short way.
    template <class T>
    static T Blend(const Vector4& from, const Vector4& to, float progress) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return glm::normalize(glm::slerp(Unpack<T>(from), Unpack<T>(to), progress));
        } else {
            return Unpack<T>(progress == 1 ? to : from + (to - from) * progress);
        }
    }

    template <class T>
    static T Unpack(const Vector4& value) {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return Color{value.x, value.y, value.z, value.w};
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion(value.w, value.x, value.y, value.z);
        } else {
            return T(value);
        }
    }
};

}  // namespace engine
