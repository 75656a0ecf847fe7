/*
 * Opens the level scene with enemy spawning switched off and takes it through start, eating, win
 * and claim. OpenLevel comes first, since the others use the current level. Starting and pulling
 * go through real input, while eating and claiming raise the game's events directly.
 */
#include "game_support/level_test.h"

#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/input/input.h"
#include "interface/endlevel/base_end_level_window.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

void LevelTest::OpenLevel(std::string_view chunkChanges) {
    if (!chunkChanges.empty()) {
        AddContent("templates/test_chunk.json",
                   Format(R"({{"extends": "states/bacteria/chunk_0", {0}}})", chunkChanges));
    }
    Launch("SampleScene", [&] {
        // Added inside the preparation because Launch restarts the application first, and this
        // handler is tied to the lifetime of the new one.
        LevelManager::OnLevelInitialized.Add(Application::Lifetime(),
                                             [] { EnemySpawner::Instance().TempChangeEnabledState(false); });
        if (chunkChanges.empty()) return;
        CustomGenerator::Instance()->isTestLevel = true;
        CustomGenerator::Instance()->testChunk = Resources::Load<CreatureChunk>("test_chunk");
    });
    ASSERT_TRUE(LevelManager::Instance().level);
}

void LevelTest::StartLevel() {
    ASSERT_TRUE(Await(WindowType::GameScreen));
    // One short pull is enough to start the level; the stick is let go at once.
    HoldStick({0, 1});
    ReleaseStick();
    ASSERT_TRUE(CurrentLevel().IsLevelStarted());
}

bool LevelTest::PullUp(bool isByKey) {
    const Vector3 from = PlayerObject().Position();
    const bool wasStarted = CurrentLevel().IsLevelStarted();
    if (isByKey) {
        Input::PostKey(Key::Up, true);
    } else {
        HoldStick({0, 1});
    }
    StepSeconds(1.f);
    if (isByKey) {
        Input::PostKey(Key::Up, false);
        // The release needs a frame of its own, or the key would still be held when the caller
        // goes on.
        Step();
    } else {
        ReleaseStick();
    }
    // In a level that is already running, the start flag stays as it was and the distance decides;
    // 0.2 units leave room for small drifts.
    return CurrentLevel().IsLevelStarted() != wasStarted || Distance(PlayerObject().Position(), from) > 0.2f;
}

void LevelTest::Eat(int worth) {
    EnemyCreature::OnNeedUpdateScore.Raise(worth);
}

void LevelTest::WinLevel(WindowType endWindow) {
    StartLevel();
    // The whole goal is eaten in one go, by score alone, with no creature involved.
    Eat(CurrentLevel().chunk->CreaturesEatenForWin());
    ASSERT_TRUE(Await(endWindow));
}

void LevelTest::Claim(WindowType endWindow) {
    BaseEndLevelWindow::OnClaimClicked.Raise(endWindow, 0.f, false);
}

SceneObject& LevelTest::PlayerObject() {
    return CurrentLevel().player->Owner();
}

}  // namespace game
