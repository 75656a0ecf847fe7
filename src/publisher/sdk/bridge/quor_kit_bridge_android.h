#pragma once

#include <array>
#include <optional>
#include <type_traits>

#include "publisher/sdk/device/native_part.h"

namespace game {

// Calls a method of the native part by name, with its arguments in the forms that can cross over.
// Main thread only; throws what the native part throws.
class QuorKitBridgeAndroid {
public:
    template <class... Arguments>
    static std::array<NativeValue, sizeof...(Arguments)> Pack(const Arguments&... arguments) {
        return {ToNative(arguments)...};
    }

    static NativeValue Call(std::string_view method, std::span<const NativeValue> arguments);

    // Null gives the type's default, and an answer of another type throws.
    template <class Result>
    static Result Unpack(NativeValue answer) {
        if (std::holds_alternative<std::monostate>(answer)) return {};
        return std::get<Result>(std::move(answer));
    }

private:
    template <class T>
    static NativeValue ToNative(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<int64_t>(value);
        } else {
            return std::string(value);
        }
    }
    template <class T>
    static NativeValue ToNative(const std::optional<T>& value) {
        return value ? ToNative(*value) : NativeValue();
    }
};

}  // namespace game
