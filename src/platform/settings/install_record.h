#pragma once

#include "core/game.h"

namespace game {

// What the stand-ins remember of this install, in a file of their own beside the save.
struct InstallRecord {
    // Makes and saves a new one at the first launch. Its ids are random; in a headless run they follow from the seed.
    static InstallRecord LoadOrCreate();
    void Save() const;

    std::string deviceId;
    std::string playerId;
    int64_t firstStartTime = 0;  // Unix seconds
    bool isLoggedIn = false;     // to the publisher's account

    RECORD(deviceId, playerId, firstStartTime, isLoggedIn);
};

}  // namespace game
