/*
 * Walks the chest room from the keys picked up in a level to the way back out. The fixture
 * configures the prizes, opens a level, hands out keys, wins, and only then enters the room,
 * noting the fog and the coins on the way. Tests tap chests through the camera and wait for
 * events, then compare the stored coins, the texts and buttons on screen and the saved keys with
 * what the configured prizes should give. One test rolls the prizes directly, without a room.
 */
#include "core/camera/camera_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "game_support/meta_test.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/chestroom/chest_room_key.h"
#include "world/keys/chest_key_spawner.h"
#include "world/terrain/terrain_generator.h"

namespace game {

class ChestRoom : public MetaTest {
protected:
    static ChestRoomController& Room() { return ChestRoomController::Instance(); }

    // Every chest holds 70 coins, unless `chances` say otherwise.
    void EnterWithKeys(int keys, std::string_view chances = R"("bestPrizeChances": [])") {
        // Format turns the doubled braces into single ones and puts the chances at {0}. They must
        // therefore be bare members, such as "bestPrizeChances": [100], with commas between them
        // and no braces around.
        Configure("chest_room_prizes_info",
                  Format(R"({{"minCoins": 70, "maxCoins": 70, "extraCoins": 500, "dnaCount": 9, {0}}})", chances));
        OpenLevel();
        // The pickup event is raised directly, so no key has to be spawned or reached. It comes
        // between opening and winning the level, while the level still runs.
        for (int key = 0; key < keys; ++key) ChestKeySpawner::OnKeyPickUp.Raise();
        WinLevel();
        // Read while the level's fog still holds, for the test that leaves the room to compare
        // with.
        levelFog = Fog::Current().color;
        Room().StartChestChooseState();
        ASSERT_TRUE(Await(WindowType::ChestScreen));
        Settle();
        chests = Scenes::FindAll<game::Chest>();
        // Read after the win, so coins from the level itself do not count as won in the room.
        coinsBefore = ProgressManager::CoinsCount();
    }
    void TapChest(int index) {
        // Aims 0.6 above the chest's origin and turns that point into screen coordinates, so the
        // touch goes the way a player's would.
        TapAt(Vector2(Camera::Main()->WorldToScreenPoint(chests[index]->Owner().Position() + UP * 0.6f)));
    }
    void Loot(int index) {
        bool isLooted = false;
        Object listener;
        // The listener is in place before the tap, so the end of the animation cannot be missed.
        // It hears the end for whichever chest was being looted, not just the one tapped here.
        ChestRoomController::OnChestLootedAnimationEnd.Add(&listener, [&] { isLooted = true; });
        TapChest(index);
        ASSERT_TRUE(StepUntil([&] { return isLooted; }));
        Settle();
    }
    float CoinsWon() const { return ProgressManager::CoinsCount() - coinsBefore; }
    static bool IsRoomMusicPlaying() {
        // A source may play without a clip, so the clip is checked before its path is read.
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Path() == "music/chest_room";
        });
    }

    std::vector<game::Chest*> chests;
    float coinsBefore = 0.f;
    Color levelFog;
};

TEST_F(ChestRoom, OneKeyOpensOneChestWhosePrizeIsStoredBeforeItFlies) {
    EnterWithKeys(1);
    EXPECT_EQ(CustomPrefs::GetInt("is_first_key_was_pickuped"), 1);
    const auto barsBefore = Texts("Bars/");
    TapChest(1);
    // Stops on the first frame where the stored coins have grown. The bars must still show the old
    // texts there, which proves that the prize is saved ahead of its flight.
    ASSERT_TRUE(StepUntil([&] { return CoinsWon() > 0; }));
    EXPECT_EQ(CoinsWon(), 70);
    EXPECT_EQ(Texts("Bars/"), barsBefore);

    StepSeconds(6.f);
    EXPECT_THAT(Texts("Bars/"), testing::Contains(std::to_string(RoundToInt(coinsBefore) + 70)));
    // The single key is spent, so this tap must leave the chest closed.
    TapChest(2);
    EXPECT_FALSE(chests[2]->IsOpened());
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("GetKey", "Leave"));
}

TEST_F(ChestRoom, ARemainingKeyComesBackButNotBeforeThePrize) {
    EnterWithKeys(2);
    TapChest(0);
    // Chest 0 is still giving its prize, so this tap on chest 4 does nothing, and the wait inside
    // ends with the animation of chest 0. The second Loot(4) below is the one that opens it: 2 *
    // 70 = 140.
    Loot(4);
    EXPECT_FALSE(chests[4]->IsOpened());
    EXPECT_EQ(Scenes::FindFirst<ChestRoomKey>()->Owner().LocalScale(), ONE);
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    EXPECT_THAT(Texts(), testing::Contains("Pick a chest!"));
    Loot(4);
    EXPECT_EQ(CoinsWon(), 140);
}

TEST_F(ChestRoom, VideosOpenEveryChestAndTheBestPrizeComesOnce) {
    EnterWithKeys(1, R"("bestPrizeChances": [0, 100], "dnaRewardChance": [100, 0])");
    const int dnaBefore = ProgressManager::DnkCount();
    Loot(0);
    // Chest 0 took the key from the level; each further chest needs a ticket and a press of GetKey
    // first.
    for (int index = 1; index < Room().ChestCount(); ++index) {
        GiveTicket();
        Tap("GetKey");
        Loot(index);
    }
    EXPECT_EQ(ProgressManager::DnkCount() - dnaBefore, 9);
    // The 500 extra coins come in once, beside five ordinary prizes: 500 + 350 = 850.
    EXPECT_EQ(CoinsWon(), 500 + 5 * 70);
    EXPECT_THAT(Buttons(), testing::ElementsAre("Continue"));

    bool hasLeft = false;
    ChestRoomController::OnChestRoomExit.Add(this, [&] { hasLeft = true; });
    Drive("tap Continue");
    EXPECT_TRUE(StepUntil([&] { return hasLeft; }));
}

TEST_F(ChestRoom, CoinsComeInStepsAndGrowWithTheUnitsPrice) {
    const InputInfoAboutChestReward prizes{.minCoins = 50,
                                           .maxCoins = 110,
                                           .extraCoins = 0,
                                           .coinsStep = 25,
                                           .bestPrizeChances = {},
                                           .dnaRewardChance = {}};
    // The expected factor is the price over 100 in whole numbers, but at least 1: 0 and 199 both
    // give 1, and 730000 gives 7300.
    for (const auto& [unitPrice, times] : {std::pair{0.f, 1}, {199.f, 1}, {730000.f, 7300}}) {
        std::set<int> amounts;
        for (int roll = 0; roll < 50; ++roll) amounts.insert(prizes.Roll(roll, true, true, unitPrice).rewardCoinsCount);
        // Steps of 25 from 50 give 50, 75 and 100; the next, 125, is over the maximum of 110, and
        // 110 itself is not on a step. The set drops repeats and sorts, so fifty rolls must show
        // all three amounts and no other.
        EXPECT_THAT(amounts, testing::ElementsAre(50 * times, 75 * times, 100 * times));
    }
}

TEST_F(ChestRoom, TheBestPrizeIsAPartWhileASuperCreatureLacksOne) {
    CustomPrefs::SetString("super_creature_mermaid", R"({"superCreaturePartCompleted":[true,false,false]})");
    EnterWithKeys(1, R"("bestPrizeChances": [100])");
    Loot(0);
    EXPECT_EQ(CustomPrefs::GetString("super_creature_mermaid"), R"({"superCreaturePartCompleted":[true,true,false]})");
    // The part took the place of the 500 extra coins, so the sum shows only the ordinary 70.
    EXPECT_EQ(CoinsWon(), 70);
}

TEST_F(ChestRoom, LeavingGivesTheLevelItsViewBackAndGoesOn) {
    EnterWithKeys(1);
    EXPECT_FALSE(TerrainGenerator::Instance().Owner().IsActiveSelf());
    EXPECT_TRUE(IsRoomMusicPlaying());
    Loot(0);
    bool hasLeft = false;
    // The checks run inside the event, so terrain, camera and fog must already be restored when it
    // is raised, not some frames later.
    ChestRoomController::OnChestRoomExit.Add(this, [&] {
        hasLeft = true;
        EXPECT_TRUE(TerrainGenerator::Instance().Owner().IsActiveSelf());
        EXPECT_TRUE(CameraController::Instance().IsEnabled());
        EXPECT_EQ(Fog::Current().color, levelFog);
        EXPECT_TRUE(Scenes::FindAll<game::Chest>().empty());
    });
    Drive("tap Leave");
    EXPECT_TRUE(StepUntil([&] { return hasLeft; }));
    // After the room the game may go on to the merge scene or to the game screen; either will do.
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("MergeScene") || IsOpen(WindowType::GameScreen); }));
    StepSeconds(2.f);
    EXPECT_FALSE(IsRoomMusicPlaying()) << "it fades out";
}

}  // namespace game
