// Keys of the store, each declared once with its default:
//
//     static constexpr StoredFlag IS_LANTERN_LIT{"is_lantern_lit", true};
#pragma once

#include <limits>

#include "core/progress/custom_prefs.h"

namespace game {

struct StoredFlag {
    std::string_view key;
    bool defaultValue = false;

    bool Get() const { return CustomPrefs::GetBool(key, defaultValue); }
    void Set(bool value) const { CustomPrefs::SetBool(key, value); }
};

// A count or an index. A stored number outside its range is damaged, and reads as the default.
struct StoredCount {
    static constexpr int HIGHEST = std::numeric_limits<int>::max() / 2;  // leaves room to count on

    std::string_view key;
    int defaultValue = 0;
    int lowest = 0;

    int Get() const {
        const int value = CustomPrefs::GetInt(key, defaultValue);
        return value >= lowest && value <= HIGHEST ? value : defaultValue;
    }
    void Set(int value) const { CustomPrefs::SetInt(key, std::min(value, HIGHEST)); }
};

// Stored as its number. One that names no enumerator reads as the default.
template <class E>
struct StoredEnum {
    std::string_view key;
    E defaultValue{};

    E Get() const {
        return ParseEnum<E>(CustomPrefs::GetInt(key, static_cast<int>(defaultValue))).value_or(defaultValue);
    }
    void Set(E value) const { CustomPrefs::SetInt(key, static_cast<int>(value)); }
};

}  // namespace game
