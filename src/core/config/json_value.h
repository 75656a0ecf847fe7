/*
 * Keeps a JSON text with a fallback and converts it in the constructor or at the first Value call.
 */
#pragma once

#include "core/config/json_helper.h"

namespace game {

// A JSON text that is parsed at most once.
template <class T>
class JsonValue {
public:
    JsonValue(std::string text, T fallback, bool isConvertOnStart)
        : json(std::move(text)), defaultValue(std::move(fallback)) {
        if (isConvertOnStart) ConvertValue();
    }

    const T& Value() {
        if (!isJsonConverted) ConvertValue();
        return currentValue;
    }
    // A direct call parses again and overwrites the value.
    void ConvertValue() {
        currentValue = JsonHelper::GetFromJson(json, defaultValue);
        // Set after a fallback too, so a damaged text isn't parsed and logged at every read.
        isJsonConverted = true;
    }

private:
    std::string json;
    T currentValue{};
    T defaultValue;
    bool isJsonConverted = false;
};

}  // namespace game
