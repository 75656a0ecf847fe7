#pragma once

#include "core/diagnostics/custom_debug.h"
#include "core/game.h"

namespace game {

// Reads the tables of the remote configuration, which may be missing or damaged.
class JsonHelper {
public:
    // None for a text that is empty or does not fit the record.
    template <class T>
    static std::optional<T> GetFromJson(std::string_view value) {
        if (value.empty()) return std::nullopt;
        std::optional<T> record = FromJson<T>(value);
        if (!record) CustomDebug::LogError(std::string(TypeName<T>()) + " have error json info");
        return record;
    }
    template <class T>
    static T GetFromJson(std::string_view value, T defaultValue) {
        return GetFromJson<T>(value).value_or(std::move(defaultValue));
    }
};

}  // namespace game
