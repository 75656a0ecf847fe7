#pragma once

#include "core/game.h"

namespace game {

// The application and the device, as the native part knows them.
struct RuntimeInfo {
    std::string version;
    std::string idfa;  // the advertising id
    std::string idfv;  // the id of this install
    std::string deviceOs;
    std::string deviceModel;
    std::string language;

    RECORD(version, idfa, idfv, deviceOs, deviceModel, language);
};

}  // namespace game
