#pragma once

#include "core/game.h"

namespace game {

// The steps of a new player's funnel, in their order. Each is also the key under which it is stored as reported.
struct TutorialNames {
    static constexpr char FIRST_TAP[] = "first_tap";
    static constexpr char FIRST_FOOD[] = "first_food";
    static constexpr char HALF_LEVEL[] = "50%_level";
    static constexpr char LAST_FOOD[] = "last_food";
    static constexpr char RESULT_SCREEN[] = "result_screen";
    static constexpr char CLAIM_TAP[] = "claim_tap";
    static constexpr char SECOND_LEVEL_STARTED[] = "second_level_started";
    static constexpr char SECOND_LEVEL_FIRST_FOOD[] = "second_level_first_food";
    static constexpr char SECOND_LEVEL_COMPLETED[] = "second_level_completed";
    static constexpr char THIRD_LEVEL_STARTED[] = "third_level_started";
    static constexpr char THIRD_LEVEL_COMPLETED[] = "third_level_completed";
    static constexpr char BUY_BUTTON[] = "buy_button";
    static constexpr char CREATURE_TAP[] = "creature_tap";
    static constexpr char CREATURE_MERGE[] = "creature_merge";
    static constexpr char PLAY_BUTTON[] = "play_button";
};

// Reports each step of the funnel once per install, and only during the first levels.
class TutorialLogsManager {
public:
    static constexpr char TUTORIAL_NAME[] = "tutorial_name";
    static constexpr int MAX_LEVEL_NUMBER_FOR_TUTORIAL = 4;

    static void LogTutorialEvent(std::string_view stepName);
};

}  // namespace game
