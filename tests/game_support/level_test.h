#pragma once

#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "game_support/game_test.h"

namespace game {

// The level scene with the spawner at rest, so that only what the test says is eaten.
class LevelTest : public GameTest {
protected:
    // `chunkChanges` are members of an object that extends the first chunk. With them every level is that chunk.
    void OpenLevel(std::string_view chunkChanges = {});
    // By the first touch of the stick.
    void StartLevel();
    void Eat(int worth);
    // Pulls up for a second, by the arrow key or else by a finger on the stick, and tells whether that started the
    // level or moved the player.
    bool PullUp(bool isByKey);
    // Starts the level, reaches its goal and waits for the window.
    void WinLevel(WindowType endWindow = WindowType::WinScreen);
    // As the end window's claim button does.
    void Claim(WindowType endWindow = WindowType::WinScreen);

    static Level& CurrentLevel() { return *LevelManager::Instance().level; }
    static SceneObject& PlayerObject();
};

}  // namespace game
