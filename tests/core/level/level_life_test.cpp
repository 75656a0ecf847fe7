/*
 * Follows a level from its creation through the first touch, deaths, the goal and the finish to
 * the win window, and through the swap that puts the next level in its place. The fixture collects
 * event names in one list in the order they arrive, and raises the player's death directly instead
 * of playing up to it. Tests pass JSON overrides to OpenLevel to choose which finish components
 * the level has. A death counts only between the start of the level and its goal.
 */
#include "core/camera/camera_controller.h"
#include "core/camera/object_over_ui_camera_controller.h"
#include "core/extensions/vectors.h"
#include "core/level/systems/aim_object_component_system.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/analytics_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game_support/level_test.h"
#include "game_support/matchers.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"
#include "world/chunks/creature_chunk.h"

namespace game {

class LevelLife : public LevelTest {
protected:
    // A null takes the component out of the level. With both finishes gone, nothing stands between
    // reaching the goal and completing the level.
    static constexpr std::string_view NO_FINISH =
        R"("PlayFinishAnimationComponent": null, "FinishCameraMovementComponent": null)";

    // The handler takes no arguments, even for an event that passes some, such as OnLevelEnded.
    // The name is copied into it, so the caller's string need not outlive the call.
    void Note(auto& event, std::string name) {
        event.Add(this, [this, name] { story.push_back(name); });
    }
    static void Die() { CurrentLevel().player->OnNeedRestart.Raise(); }

    std::vector<std::string> story;
};

TEST_F(LevelLife, RunsFromItsFirstTouchToTheWinWindow) {
    Configure(
        "evolution_reward",
        R"({"evolutionPrices": {"Bacteria": {"evolutionStatePrices": {"0": {"price": 200, "levelReward": 50}}}}})");
    Note(LevelManager::OnLevelCreated, "created");
    Note(LevelManager::OnLevelInitialized, "initialised");
    Note(LevelManager::OnLevelStarted, "started");
    Note(LevelManager::OnLevelEnded, "ended");
    Note(LevelManager::OnLevelExit, "left");
    EndedLevelInfo ended;
    // This is a second handler by the same owner on the same event. Both must run: one notes the
    // name, the other keeps the record.
    LevelManager::OnLevelEnded.Add(this, [&](const EndedLevelInfo& info) { ended = info; });
    OpenLevel();
    StepSeconds(1.f);
    EXPECT_TRUE(CurrentLevel().player->IsInvisible());
    EXPECT_FALSE(CurrentLevel().IsLevelStarted());

    StartLevel();
    EXPECT_FALSE(CurrentLevel().player->IsInvisible());
    // The worths add up to 101, yet the count must stop at the goal of 10. The reports checked at
    // the end come once each, although the last meal goes far beyond the goal.
    for (int worth : {-3, 1, 4, 99}) Eat(worth);
    EXPECT_EQ(CurrentLevel().CreaturesConsumed(), 10);
    ASSERT_TRUE(Await(WindowType::WinScreen));

    EXPECT_THAT(story, testing::ElementsAre("created", "initialised", "started", "ended", "left"));
    EXPECT_EQ(ended.coinsCount, 50.f);
    // The reward of 50 is measured against the configured price of 200, and 50 / 200 gives 25
    // percent.
    EXPECT_EQ(AnalyticsManager::GetMoneyPercent(ended.coinsCount), 25);
    EXPECT_EQ(ProgressManager::DnkCount(), ended.dnkCount);
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 1);
    EXPECT_TRUE(ProgressManager::CanShowMergeScreen());
    for (const char* step : {"first_food", "50%_level", "last_food"})
        EXPECT_THAT(NativeCalls(step), testing::SizeIs(1)) << step;
}

TEST_F(LevelLife, ADeathStartsThePlayerOverBehindTheDeathScreen) {
    OpenLevel();
    Note(Level::OnRestart, "respawn");
    Die();
    EXPECT_FALSE(IsOpen(WindowType::DeathScreen)) << "the level has not started";

    StartLevel();
    HoldStick({1, 0});
    StepSeconds(2.f);
    Eat(4);
    Die();
    // The count falls to 0 at the moment of death, but the player still stands where it died. It
    // is moved only with the respawn, which OnRestart announces.
    EXPECT_EQ(CurrentLevel().CreaturesConsumed(), 0);
    EXPECT_GT(PlayerObject().Position().x, 3.f);

    ASSERT_TRUE(StepUntil([&] { return !story.empty(); }));
    // The height is left out of the distance, so only the place on the ground is compared with the
    // origin.
    EXPECT_LT(Length(Extensions::OnGround(PlayerObject().Position())), 0.5f);
    EXPECT_TRUE(CurrentLevel().IsLevelActive());
}

TEST_F(LevelLife, ADeathUnderTheClosingDeathScreenGetsItsOwnRespawn) {
    OpenLevel();
    StartLevel();
    Note(Level::OnRestart, "respawn");
    Die();
    ASSERT_TRUE(StepUntil([&] { return !story.empty(); }));
    ASSERT_TRUE(IsOpen(WindowType::DeathScreen));
    // The first respawn is done but its death screen is still open. This death must not be
    // swallowed by the closing window: it needs a second OnRestart, and the screen must close
    // again afterwards.
    Die();
    StepSeconds(6.f);
    EXPECT_EQ(story.size(), 2u);
    EXPECT_FALSE(IsOpen(WindowType::DeathScreen));
}

TEST_F(LevelLife, TheGameIsQuieterWhileTheDeathScreenIsUp) {
    const auto master = [] { return Resources::Load<AudioMixer>("mixer")->GetVolume("MasterGlobalVolume"); };
    OpenLevel();
    StartLevel();
    Die();
    // The volume is given 0.4 seconds to go down and, after the screen has closed, 0.5 seconds to
    // come back. The comparisons are exact, so any fade must have finished within those times.
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen(WindowType::DeathScreen));
    EXPECT_EQ(master(), -9.f);
    ASSERT_TRUE(StepUntil([] { return !IsOpen(WindowType::DeathScreen); }));
    StepSeconds(0.5f);
    EXPECT_EQ(master(), 0.f);
}

TEST_F(LevelLife, CompletesInTheFrameOfItsGoalWithoutAFinish) {
    OpenLevel(NO_FINISH);
    StartLevel();
    Eat(10);
    Step();
    EXPECT_TRUE(CurrentLevel().IsLevelEnded());
}

TEST_F(LevelLife, WaitsForTheFinishAnimationAndIgnoresADeathMeanwhile) {
    OpenLevel(
        R"("FinishCameraMovementComponent": null, "PlayFinishAnimationComponent": {"sendCompleteLevelEvent": true})");
    StartLevel();
    Eat(10);
    // Reaching the goal and ending the level are separate moments here. In the frames between them
    // a death is ignored, since a restart would take back a level already won.
    Step(3);
    EXPECT_FALSE(CurrentLevel().IsLevelEnded());
    Die();
    EXPECT_FALSE(IsOpen(WindowType::DeathScreen));
    EXPECT_TRUE(Await(WindowType::WinScreen));
}

TEST_F(LevelLife, EndsAlsoWhenItsFinishAnimationIsCutShort) {
    OpenLevel();
    StartLevel();
    Eat(CurrentLevel().chunk->CreaturesEatenForWin());
    StepSeconds(0.8f);
    // Walking replaces the finish animation 0.8 seconds after the goal. If completion hung only on
    // that animation playing to its end, the win window would never open.
    CurrentLevel().playerCreature->StartWalkAnimations();
    EXPECT_TRUE(Await(WindowType::WinScreen));
}

TEST_F(LevelLife, TheFinishCameraTurnsWithThePlayerAndCompletesOnRealTime) {
    OpenLevel(R"("PlayFinishAnimationComponent": null, "FinishCameraMovementComponent": {
        "sendCompleteLevelEvent": true, "delayBeforeFinishLevel": 2, "isNeedOffsetLocationForFinish": true, "isNeedRotateFaceToPlayer": true,
        "isNeedOverrideAnimationInfo": false, "cameraOffsetLocationForFinish": {"localPosition": [3, 4, -5]}})");
    StartLevel();
    // With the time scale at 0, game time stands still, so the delay of 2 can only run out on real
    // time: not yet at 1.9 seconds, but by 2.1.
    Time::SetScale(0.f);
    PlayerObject().SetEulerAngles({0, 90, 0});
    CurrentLevel().PreCompleteLevel();
    // Turned by 90 degrees, the player faces along x. The offset [3, 4, -5] becomes (-5, 4, 0):
    // the -5 now lies along the direction the player faces, the height of 4 stays, and the
    // sideways 3 is dropped.
    EXPECT_THAT(CameraController::Instance().OffsetLocation().localPosition, IsAt(-5, 4, 0));
    StepSeconds(1.9f);
    EXPECT_FALSE(CurrentLevel().IsLevelEnded());
    StepSeconds(0.2f);
    EXPECT_TRUE(CurrentLevel().IsLevelEnded());
}

TEST_F(LevelLife, TheNextPlayerGrowsWhereTheLastOneStoodBeforeItCanBeSteered) {
    OpenLevel();
    StartLevel();
    HoldStick({1, 0});
    StepSeconds(1.f);
    // PlayerObject() gives the new player after the swap, so the old one needs a handle taken
    // beforehand. The handle then shows how long the old player lives.
    const Handle<SceneObject> lastPlayer = PlayerObject();
    const Vector3 place = lastPlayer->Position();

    LevelManager::Instance().DestroyAndCreateLevel();
    EXPECT_THAT(PlayerObject().Position(), IsAt(place.x, 0, place.z));
    StepSeconds(0.2f);
    // During the transition both players exist and the level has not started. Once the full
    // transition time has passed, the old one is gone and the new one has its full size.
    EXPECT_TRUE(lastPlayer);
    EXPECT_FALSE(CurrentLevel().IsLevelStarted());

    StepSeconds(LevelTransitionController::Instance().FullTransitionTime());
    EXPECT_FALSE(lastPlayer);
    EXPECT_THAT(PlayerObject().WorldScale(), IsAt(1, 1, 1));
    EXPECT_TRUE(CurrentLevel().IsLevelStarted());
}

TEST_F(LevelLife, TheArrowKeysStartTheLevelAndSteerWhileTheStickRests) {
    OpenLevel();
    const Vector3 start = PlayerObject().Position();
    Input::PostKey(Key::Left, true);
    StepSeconds(1.f);
    EXPECT_TRUE(CurrentLevel().IsLevelStarted());
    EXPECT_LT(PlayerObject().Position().x, start.x - 1.f);

    Input::PostKey(Key::Left, false);
    // W stays down until the end of the test. Each standstill below therefore comes from the
    // locked input or the open window, not from a released key.
    Input::PostKey(Key::W, true);
    StepSeconds(1.f);
    const Vector3 afterUp = PlayerObject().Position();
    EXPECT_GT(afterUp.z, start.z + 1.f);

    TouchManager::DisableInput(CurrentLevel());
    StepSeconds(1.f);
    EXPECT_THAT(PlayerObject().Position(), IsAt(afterUp.x, afterUp.y, afterUp.z)) << "not while the input is held";
    TouchManager::EnableInput(CurrentLevel());
    WindowManager::Instance().ShowWindow(WindowType::SettingsWindow);
    StepSeconds(1.f);
    EXPECT_THAT(PlayerObject().Position(), IsAt(afterUp.x, afterUp.y, afterUp.z)) << "nor under another window";
    WindowManager::Instance().Hide(WindowType::SettingsWindow);
    StepSeconds(1.f);

    const Vector3 beforeStick = PlayerObject().Position();
    // W moves the player only along z, so a gain in x can come from the stick alone.
    HoldStick({1, 0});
    StepSeconds(1.f);
    EXPECT_GT(PlayerObject().Position().x, beforeStick.x + 1.f) << "the stick, once held, steers over the keys";
}

TEST_F(LevelLife, ANewStageStartsAfreshWithoutASwap) {
    OpenLevel();
    const Handle<SceneObject> lastPlayer = PlayerObject();
    ProgressManager::SetEvolutionStateInBranch(EvolutionState::Fish);
    // The stage changed before the swap, so there is no growing transition: one frame later the
    // old player is already gone.
    LevelManager::Instance().DestroyAndCreateLevel();
    Step();
    EXPECT_FALSE(lastPlayer);
    StartLevel();
}

// The Snack is nearer, about 2.8 away, but is not marked as an aim. A distance of 12 therefore
// shows that the Prize was chosen by its mark and not by being closest.
TEST_F(LevelLife, PointsAtItsAimUnlessItIsABonusLevel) {
    AddContent("templates/aim_tile.json", R"({"extends": "states/bacteria/tile", "children": {"Surface": {"children": {
        "Snack": {"extends": "states/bacteria/spore", "position": [2, 0, 2]},
        "Prize": {"extends": "states/bacteria/spore", "position": [0, 0, 12], "EnemyCreature": {"isAim": true}}}}}})");
    std::optional<float> distance;
    AimObjectComponentSystem::OnClosestAimUpdated.Add(
        this, [&](Vector3 player, Vector3 aim, Sprite*, Sprite*) { distance = Distance(player, aim); });
    const std::string aimed =
        R"("AimObjectComponent": {"isOneAim": true}, "TerrainGenerationComponent": {"terrainChunksInfo":
        {"isNeedPregeneratedGroundChunk": true, "pregeneratedGroundChunkPath": "aim_tile", "isPositionAbsolute": true}})";

    // The bonus level is opened first, while the distance is still empty, so any update it sent
    // would show.
    OpenLevel(aimed + R"(, "CreatureChunk": {"chunkType": "Bonus"})");
    EXPECT_FALSE(distance);
    OpenLevel(aimed);
    EXPECT_NEAR(distance.value_or(0.f), 12.f, 0.1f);
}

TEST_F(LevelLife, ACarriersChestIsSavedForTheBoard) {
    OpenLevel();
    // The first creature carries nothing and must add neither a chest nor a report. The second
    // one's Chest3 is reported by its number, 2.
    for (const char* changes : {"{}", R"({"shouldSpawnChest": true, "rewardType": "Chest3"})"}) {
        EnemyCreature::OnEnemyDestroyed.Raise(
            Spawn<EnemyCreature>(Format(R"({{"extends": "states/bacteria/spore", "EnemyCreature": {0}}})", changes)));
    }
    StepSeconds(4.f);
    EXPECT_THAT(ProgressManager::CollectedChests(), testing::ElementsAre(RewardType::Chest3));
    EXPECT_THAT(NativeCalls(R"("chest_got",2)"), testing::SizeIs(1));
}

TEST_F(LevelLife, TheCameraOverTheWindowsRunsWhileAnyoneNeedsIt) {
    OpenLevel();
    const size_t cameras = Camera::All().size();
    WinLevel();
    // The test asks for the camera in its own name. The next level replaces the won one, but this
    // request still stands, so the extra camera may go only when the test lets go of it.
    ObjectOverUICameraController::Instance().EnabledCamera(true, this);
    LevelManager::Instance().DestroyAndCreateLevel();
    EXPECT_EQ(Camera::All().size(), cameras + 1);
    ObjectOverUICameraController::Instance().EnabledCamera(false, this);
    EXPECT_EQ(Camera::All().size(), cameras);
}

}  // namespace game
