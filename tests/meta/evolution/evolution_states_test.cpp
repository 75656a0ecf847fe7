/*
 * Covers how states are priced, completed, previewed and named, and how rare states are bought.
 * Most tests write remote config or progress first and open a level afterwards, then question the
 * managers or read the stored keys. Others go through real windows and cutscenes: a win leads to a
 * purchase, the road map and a rare cutscene, and each cutscene named by the managers is launched
 * to see that its text appears.
 */
#include "core/cutscenes/cutscene_controller.h"
#include "game_support/meta_test.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/evolution/states/game_meta_info.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

using EvolutionStates = MetaTest;
using RareStateOffers = MetaTest;

TEST_F(EvolutionStates, RemotePricesReplaceTheAuthoredOnesByPosition) {
    // Only the first table is valid, and it holds one price, so it reaches the first state alone:
    // Bacteria turns to 7 while Fish keeps its 10. A broken or an empty table leaves both as
    // authored, with Bacteria at 0.
    for (const auto& [table, first] : {std::pair{R"({"dnkCounts": [7]})", 7}, {"{broken", 0}, {"", 0}}) {
        Configure("evolution_state_info_json", table);
        OpenLevel();
        EXPECT_EQ(EvolutionStateManager::Instance().GetDnkCountForEvolutionState(Bacteria), first) << table;
        EXPECT_EQ(EvolutionStateManager::Instance().GetDnkCountForEvolutionState(Fish), 10) << table;
    }
}

TEST_F(EvolutionStates, OnlyTheLastChunkCompletesItsState) {
    OpenLevel();
    WinLevel();
    EXPECT_FALSE(EvolutionStateManager::Instance().IsEvolutionStateCompleted(Bacteria));

    const auto chunks = CustomGenerator::Instance()->GetChunksByEvolutionState(Bacteria).size();
    // Indices start at zero, so the last chunk is the count less one. The win before this one was
    // on an earlier chunk and had to leave the state incomplete.
    ProgressManager::SetChunkIndexInBranchesLogic(static_cast<int>(chunks) - 1);
    OpenLevel();
    WinLevel();
    EXPECT_EQ(CustomPrefs::GetInt("is_evolution_state_completed_Bacteria"), 1);
    EXPECT_EQ(CustomPrefs::GetInt("evolution_state_complete_countBacteria"), 1);
}

TEST_F(EvolutionStates, EverySecondTimeThroughShowsTheReplayPreview) {
    // A manager with two states of its own: Fish has a replay preview and Frog has none, so Frog
    // must keep its usual preview however often it is completed.
    auto& states = Spawn<EvolutionStateManager>(R"({"EvolutionStateManager": {"evolutionStateInfos": [
        {"state": "Fish", "previewStateSceneName": "FishPreview", "replyPreviewStateSceneName": "MermaidPreview"},
        {"state": "Frog", "previewStateSceneName": "FrogPreview"}]}})");
    // The expected name follows the number of completions so far: 0 and 2 give the usual preview,
    // 1 and 3 the replay one.
    for (const char* expected : {"FishPreview", "MermaidPreview", "FishPreview", "MermaidPreview"}) {
        EXPECT_EQ(states.GetPreviewSceneNameForCurrentState(Fish), expected);
        EXPECT_EQ(states.GetPreviewSceneNameForCurrentState(Frog), "FrogPreview");
        states.EvolutionStateCompleted(Fish);
        states.EvolutionStateCompleted(Frog);
    }
}

TEST_F(EvolutionStates, EveryStepOfTheRoadAndEveryRareStateHasACutsceneThatNamesIt) {
    OpenLevel();
    const EvolutionStateManager& states = EvolutionStateManager::Instance();
    const auto& road = CustomGenerator::GetBranch(1).states;
    std::map<std::string, std::string> nameByCutscene;
    // Starts at 1 because a step needs the state before it, and stops short of the road's last
    // entry.
    for (size_t i = 1; i + 1 < road.size(); ++i) {
        nameByCutscene[states.GetEvoluteCutsceneName(road[i], road[i - 1])] = states.GetStateNameByState(road[i]);
    }
    for (const RareStateInfo& rare : RareStateManager::Instance().RareStates()) {
        nameByCutscene[states.GetAnyEvolveCutsceneName(rare.state)] = states.GetStateNameByState(rare.state);
    }
    // Lizard to Dino is not a step of the road, so it has no cutscene and the name is empty.
    EXPECT_EQ(states.GetEvoluteCutsceneName(Dino, Lizard), "");
    // The map is keyed by cutscene, so two states that shared one would fall into a single entry
    // and bring the count below 24.
    ASSERT_EQ(nameByCutscene.size(), 24u);

    for (const auto& [cutscene, name] : nameByCutscene) {
        Launch(cutscene, [] { CutsceneController::SetIsShowingCutsceneOnStart(true); });
        StepSeconds(4.f);
        EXPECT_THAT(Texts(), testing::Contains(name)) << cutscene;
        // The cutscene must also move on by itself, with no touch.
        EXPECT_TRUE(StepUntil([] { return CutsceneController::Instance().IsChangingScene(); })) << cutscene;
    }
}

// A table that is empty or cannot be read narrows nothing, while a valid empty list takes the key
// from both chunks. A path must match as written: "../states/fish/chunk_1" does not give the fish
// chunk its key. With super creatures unavailable there are no keys, whatever the table says.
TEST_F(EvolutionStates, TheRemoteListNarrowsTheChunksWithAKey) {
    const struct {
        const char* table;
        int isAvailable;
        bool hasFishKey, hasFrogKey;
    } cases[] = {
        {"", 1, true, true},
        {"{broken", 1, true, true},
        {R"({"value": ["states/frog/chunk_1", "../states/fish/chunk_1"]})", 1, false, true},
        {R"({"value": []})", 1, false, false},
        {"", 0, false, false},
    };
    const auto hasKey = [](const char* chunk) {
        return GameMetaInfo::Instance()->GetKeySpawnInfo(Resources::Load<CreatureChunk>(chunk)).has_value();
    };
    for (const auto& expected : cases) {
        Configure("chunks_with_key", expected.table);
        Configure("is_super_creatures_available", expected.isAvailable);
        // The level is opened anew for each case, after both settings are in place.
        OpenLevel();
        EXPECT_EQ(hasKey("states/fish/chunk_1"), expected.hasFishKey) << expected.table;
        EXPECT_EQ(hasKey("states/frog/chunk_1"), expected.hasFrogKey) << expected.table;
    }
}

TEST_F(RareStateOffers, AStateIsPaidForOnceAndOfferedOnce) {
    OpenLevel();
    RareStateManager& rare = RareStateManager::Instance();
    RareStateInfo offer;
    // One short of the price of 40, so there is neither an alert nor a purchase.
    ProgressManager::SetDnkCount(39);
    EXPECT_FALSE(rare.IsAlertForBuyRareStateActive(offer));
    EXPECT_FALSE(rare.TryOpenRareChunks(Dragon));

    ProgressManager::SetDnkCount(40);
    // Fish is not a rare state, so it is refused although the DNA would be enough, and nothing is
    // spent.
    EXPECT_FALSE(rare.TryOpenRareChunks(Fish));
    EXPECT_FALSE(rare.IsPreviousRareChunkOpen(Mermaid));
    EXPECT_TRUE(rare.TryOpenRareChunks(Dragon));
    EXPECT_EQ(ProgressManager::DnkCount(), 0);
    // This key ends in a number, while the alert's key further down ends in the state's name.
    EXPECT_EQ(CustomPrefs::GetInt("is_rare_chunks_opened_15"), 1);
    EXPECT_TRUE(rare.IsPreviousRareChunkOpen(Mermaid));

    ProgressManager::SetDnkCount(130);
    // 130 would pay for it again, so the refusal comes from the state being open already. The
    // alert moves on to Mermaid.
    EXPECT_FALSE(rare.TryOpenRareChunks(Dragon));
    ASSERT_TRUE(rare.IsAlertForBuyRareStateActive(offer));
    EXPECT_EQ(offer.state, Mermaid);
    rare.DisableAlertForBuyState(Mermaid);
    // The fallback is 1, so a key that was never written would fail here; the 0 must have been
    // stored.
    EXPECT_EQ(CustomPrefs::GetInt("can_buy_rare_state_alert_Mermaid", 1), 0);
    EXPECT_FALSE(rare.IsAlertForBuyRareStateActive(offer));
}

TEST_F(RareStateOffers, AWinLeadsThroughThePurchaseAndTheRoadMapToTheCutscene) {
    OpenLevel();
    ProgressManager::SetDnkCount(40);
    WinLevel();
    Claim();
    ASSERT_TRUE(Await(WindowType::BuyRareStageWindow));
    Settle();
    // Read after the claim, so that only the purchase lies between this number and the next check.
    const int held = ProgressManager::DnkCount();
    Tap("Accept");
    EXPECT_EQ(ProgressManager::DnkCount(), held - 40);
    EXPECT_TRUE(IsOpen(WindowType::RoadmapWindow));

    ASSERT_TRUE(Await(WindowType::PlayRareStageScreen));
    Settle();
    EXPECT_TRUE(Scenes::Find("DragonPreview"));
    Drive("tap Accept");
    EXPECT_TRUE(AwaitScene("RareDragonCutscene"));
    EXPECT_EQ(CustomPrefs::GetInt("is_rare_chunks"), 1);
    // The stored flag is already 1 here, yet the manager does not report rare chunks as active
    // during the cutscene.
    EXPECT_FALSE(RareStateManager::Instance().IsRareChunksActive());
}

TEST_F(EvolutionStates, TheWhirlOfAnEvolutionRisesWithTheOldCreature) {
    Launch("MermaidCutscene");
    StepSeconds(2.f);
    const SceneObject& before = *Handle(Scenes::Find("MermaidCutscene")->Top().Find("Show/Before"));
    // Measured from the parent, so where the cutscene stands in the world does not matter. The
    // creature must have risen by more than 0.5 first; otherwise the whirl could match it simply
    // by neither having moved.
    const float creatureHeight = Handle(before.Find("Creature"))->Position().y - before.Position().y;
    EXPECT_GT(creatureHeight, 0.5f);
    EXPECT_NEAR(Handle(before.Find("Charge"))->Position().y - before.Position().y, creatureHeight, 0.05f);
}

}  // namespace game
