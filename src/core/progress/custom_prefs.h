#pragma once

#include "core/game.h"
#include "engine/time/clock.h"

namespace game {

// Typed values in the key-value store. A key that is missing, empty or damaged reads as the default.
// A write reaches the disk soon by itself; `isSaveImmediately` has it written as this frame ends.
class CustomPrefs {
public:
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.f;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr DateTime DEFAULT_DATE_TIME{};

    // True only when the stored integer is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DEFAULT_DATE_TIME);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);
    template <class E>
    static E GetEnumValue(std::string_view key, E defaultValue) {
        return ParseEnum<E>(std::string_view(GetString(key))).value_or(defaultValue);
    }
    template <class T>
    static T GetObjectValue(std::string_view key, T defaultValue = T()) {
        return FromJson<T>(GetString(key)).value_or(std::move(defaultValue));
    }

    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    static void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
    // By the enumerator's name.
    template <class E>
    static void SetEnumValue(std::string_view key, E value, bool isSaveImmediately = false) {
        SetString(key, EnumName(value), isSaveImmediately);
    }
    // A record or a list as JSON; an empty optional as the empty text.
    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false) {
        SetString(key, ToJson(value), saveImmediately);
    }
    template <class T>
    static void SetObjectValue(std::string_view key, const std::optional<T>& value, bool saveImmediately = false) {
        SetString(key, value ? ToJson(*value) : std::string(), saveImmediately);
    }

    static bool HasKey(std::string_view key);
    // These three save immediately.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace game
