#pragma once

#include "core/game.h"

namespace game {

// Passes free data of the game's services to the native part.
class QGSBridge {
public:
    static inline Event<std::string_view, const Json&> OnSetExternalData;

    static void SetExternalData(std::string_view name, const Json& data);
    // Always null: the native part gives no data back yet.
    static Json GetData(std::string_view name);
    // Null for an empty text, and the text itself when it is not JSON.
    static Json DeserializeData(std::string_view name, std::string_view json);
};

}  // namespace game
