#pragma once

#include "core/progress/custom_prefs.h"

namespace game {

// Moments in the store, as the decimal text of their Unix seconds.
class TimeManager {
public:
    static constexpr int64_t NEVER = -1;

    static void SaveCurrentTime(std::string_view key) { SaveTime(key, Clock::Now()); }
    static void SaveTime(std::string_view key, DateTime time) {
        CustomPrefs::SetString(key, std::to_string(time.UnixSeconds()));
    }
    static int64_t GetTime(std::string_view key) { return ParseInt64(CustomPrefs::GetString(key)).value_or(NEVER); }
};

}  // namespace game
