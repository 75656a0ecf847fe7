/*
 * Checks the windows around evolution together with the preview scenes they load beside the main
 * one. Window tests fill an info object, open the window with it, press a button, and look at both
 * the answer and whether the preview scene has gone. Scene tests load and unload previews
 * directly, stepping a few frames before looking, since requests take effect over frames. The
 * replay tests follow one card's picture as it changes between a still, a live render texture and
 * a frozen frame.
 */
#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"
#include "game_support/meta_test.h"
#include "harness/bot/peek.h"
#include "meta/evolution/branches/branches_window.h"
#include "meta/evolution/branches/ui_branch.h"
#include "meta/evolution/popups/buy_rare_window.h"
#include "meta/evolution/popups/evolve_window.h"
#include "meta/evolution/popups/you_can_play_super_creature_window.h"
#include "meta/evolution/previews/preview_scene_controller.h"
#include "meta/evolution/previews/preview_scene_manager.h"
#include "meta/evolution/previews/preview_still.h"
#include "meta/evolution/replay/need_replay_with_select_window.h"
#include "meta/evolution/replay/select_stage_previewer.h"

namespace game {

using PreviewScenes = MetaTest;
using EvolutionWindows = MetaTest;

TEST_F(PreviewScenes, LoadOnceAndCanBeCancelledReloadedAndUnloadedTogether) {
    // FishPreview is asked for twice and must load once.
    for (const char* name : {"FishPreview", "FishPreview", "FrogPreview", "DinoPreview", "TigerPreview"}) {
        PreviewSceneManager::LoadPreviewScene(name, true);
    }
    // Called before any frame has passed, so it cancels a load that has not finished.
    PreviewSceneManager::UnloadPreviewScene("TigerPreview");
    Step(2);
    EXPECT_THAT(PreviewSceneManager::LoadedNames(), testing::ElementsAre("FishPreview", "FrogPreview", "DinoPreview"));
    // The three previews and the main scene.
    EXPECT_EQ(Scenes::Loaded().size(), 4u);

    // An unload and a load of the same scene with no frame between them: the later request must
    // win.
    PreviewSceneManager::UnloadPreviewScene("FishPreview");
    PreviewSceneManager::LoadPreviewScene("FishPreview", false);
    Step(2);
    EXPECT_TRUE(PreviewSceneController::Find(Fish));

    PreviewSceneManager::UnloadAllPreviewScenes();
    Step(2);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(PreviewScenes, OneThatWentWithTheMainSceneLoadsAgain) {
    PreviewSceneManager::LoadPreviewScene("FishPreview", false);
    Step(2);
    // Loading a main scene takes the preview with it without a call to UnloadPreviewScene. The
    // manager must notice that, or the next request would be taken for a repeat and do nothing.
    Scenes::Load("MeadowSample");
    Step(2);
    PreviewSceneManager::LoadPreviewScene("FishPreview", false);
    Step(2);
    EXPECT_TRUE(Scenes::Find("FishPreview"));
}

TEST_F(EvolutionWindows, BranchesAreOpenUpToTheSavedStateAndTheNextOneIsUnveiled) {
    // openCards holds the number of unlocked cards in each row. With branch 2 saved and no
    // animation, the rows show 22, 3 and 0. With branch 1 saved and the animation asked for, the
    // second row already has one card open.
    const struct {
        int savedBranch;
        bool isAnimated;
        std::vector<int> openCards;
    } cases[] = {{2, false, {22, 3, 0}}, {1, true, {3, 1, 0}}, {3, true, {22, 7, 7}}};
    OpenLevel();
    // The state stays at Turtle throughout, so the title reads "3rd evolution" in every case while
    // only the branch and the animation change.
    ProgressManager::SetEvolutionStateInBranch(Turtle);
    for (const auto& expected : cases) {
        ProgressManager::SetEvolutionBranchNumber(expected.savedBranch);
        const auto info = std::make_shared<BranchesWindowInfo>();
        info->isNeedShowCurrentStateAnimation = expected.isAnimated;
        Open(WindowType::BranchesScreen, info);

        std::vector<int> openCards;
        for (const UiBranch* row : Scenes::FindAll<UiBranch>()) {
            openCards.push_back(
                std::ranges::count_if(row->Cards(), [](const auto& card) { return !card->IsLocked(); }));
            // The holder of the cards must end at full scale, also after the animation.
            EXPECT_FLOAT_EQ(row->Cards().front()->Owner().Parent()->LocalScale().x, 1.f);
        }
        EXPECT_EQ(openCards, expected.openCards);
        EXPECT_THAT(Texts(), testing::Contains("3rd evolution"));
        Tap("Continue");
        EXPECT_FALSE(IsOpen(WindowType::BranchesScreen));
    }
}

TEST_F(EvolutionWindows, EachButtonOfTheEvolvePopupGoesOnAndUnloadsThePreview) {
    // Being for an ad decides between Accept and Video, and isOnlyContinue takes Later away, so
    // with both set only Video is left.
    const struct {
        bool isOnlyContinue, isForAd;
        std::vector<std::string> buttons;
    } cases[] = {{true, false, {"Accept"}}, {false, true, {"Later", "Video"}}, {true, true, {"Video"}}};
    OpenLevel();
    GiveTicket();
    for (const auto& expected : cases) {
        bool hasGoneOn = false;
        const auto info = std::make_shared<EvolveWindowInfo>();
        info->completedEvolutionState = Dino;
        info->nextEvolutionState = DinoPredator;
        info->isNeedOnlyContinue = expected.isOnlyContinue;
        info->isEvolutionForAd = expected.isForAd;
        // Holds a reference to a local of this round, so the window has to be gone before the
        // round ends; the press below sees to that.
        info->onHided = [&](bool) { hasGoneOn = true; };
        Open(WindowType::EvolveScreen, info);
        EXPECT_THAT(Buttons(), testing::UnorderedElementsAreArray(expected.buttons));
        EXPECT_THAT(Texts(), testing::Contains("Dino stage"));
        EXPECT_TRUE(Scenes::Find("DinoPredatorPreview"));

        // The first buttons of the three cases are Accept, Later and Video, so each kind is
        // pressed once.
        Tap(expected.buttons.front());
        EXPECT_TRUE(hasGoneOn);
        EXPECT_FALSE(Scenes::Find("DinoPredatorPreview"));
    }
}

TEST_F(EvolutionWindows, TheRareOfferAnswersNoWhenPutOffOrTooDear) {
    OpenLevel();
    for (const char* button : {"Later", "Accept"}) {
        // A list rather than a flag: exactly one answer must come, so a callback called twice
        // fails too.
        std::vector<bool> answers;
        const auto info = std::make_shared<BuyRareWindowInfo>();
        // The offer costs 40. Pressing Accept without enough DNA must answer no, just as Later
        // does.
        info->rareStateInfo = {Dragon, 40};
        info->callback = [&](bool isBought) { answers.push_back(isBought); };
        Open(WindowType::BuyRareStageWindow, info);
        Tap(button);
        EXPECT_THAT(answers, testing::ElementsAre(false)) << button;
        EXPECT_FALSE(WindowManager::Instance().IsValueBarShown(DNK_BAR_INDEX));
    }
}

TEST_F(EvolutionWindows, TheSuperCreatureOfferUnloadsItsSceneOnlyWhenAsked) {
    OpenLevel();
    std::vector<std::string> heard;
    PreviewStateWindow::OnContinue.Add(this, [&] { heard.push_back("Accept"); });
    YouCanPlaySuperCreatureWindow::OnLaterClicked.Add(this, [&] { heard.push_back("Later"); });
    for (const auto& [button, unloads] : {std::pair{"Accept", true}, {"Later", false}}) {
        const auto info = std::make_shared<YouCanPlaySuperCreatureWindowInfo>();
        info->previewSceneName = "UnicornPreview";
        info->creatureLevelName = "Unicorn";
        info->isNeedUnloadSceneAfterHide = unloads;
        Open(WindowType::PlayInSuperCreatureScreen, info);
        EXPECT_THAT(Texts(), testing::Contains("Unicorn level unlocked!"));
        Tap(button);
        // With unloading asked for, the scene must be gone; without it, the scene must still be
        // there. One comparison covers both cases.
        EXPECT_EQ(Scenes::Find("UnicornPreview") == nullptr, unloads);
    }
    EXPECT_THAT(heard, testing::ElementsAre("Accept", "Later"));
}

// Opens the replay window with Fish as the current state, so that the first two cards can be
// picked and the later ones are locked.
class ReplaySelection : public MetaTest {
protected:
    void SetUp() override {
        // Set before the level and the window open, so that the cards are built from it.
        ProgressManager::SetEvolutionStateInBranch(Fish);
        OpenLevel();
        Open(WindowType::NeedReplayWithSelectScreen);
        cards = Scenes::FindAll<SelectStagePreviewer>();
    }
    // Reads the card's image through the name of its member, so renaming previewImage breaks this.
    Texture* Picture(int card) { return harness::Peek<Handle<UiImage>>(*cards[card], "previewImage")->GetTexture(); }
    void Pick(int card) {
        TapAt(cards[card]->GetRect().ScreenCenter());
        // The half second is part of the sums below: a picked preview plays during it.
        StepSeconds(0.5f);
    }

    std::vector<SelectStagePreviewer*> cards;
};

TEST_F(ReplaySelection, ThePickedCardComesAliveFreezesAndResumes) {
    ASSERT_EQ(cards.size(), 22u + 3);
    // Card 2 is locked, so the tap must not select it.
    Pick(2);
    EXPECT_THAT(Buttons(), testing::ElementsAre("Stop", "Stop")) << "two states were reached, and nothing is picked";

    Pick(0);
    const Texture* live = Resources::Load<RenderTexture>("textures/preview");
    // The live picture is one render texture loaded from the resources, and the picked card shows
    // that very object.
    EXPECT_EQ(Picture(0), live);
    StepSeconds(2.f);
    // Picking another card unloads the first one's scene. Its picture must then be a texture of
    // its own and not a render target, or it would go on changing with the next preview.
    Pick(1);
    EXPECT_FALSE(Scenes::Find("BacteriaPreview"));
    EXPECT_TRUE(Picture(0) && !Picture(0)->IsRenderTarget());
    Pick(0);
    // The preview ran 0.5 s after the first pick, 2 s more, and 0.5 s after the second pick: 3.0
    // in all. Started from the beginning it would stand near 0.5, so this shows that the time was
    // kept while the scene was away.
    EXPECT_NEAR(Handle(PreviewSceneController::Find(Bacteria))->GetPlayableDirectorTime(), 3.0, 0.15);

    int replies = 0;
    NeedReplayWithSelectWindow::OnReply.Add(this, [&] { ++replies; });
    Tap("Play");
    EXPECT_EQ(replies, 1);
    // Pressing Play leaves only the main scene; the previews are unloaded.
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(ReplaySelection, ALockedCardCanShowItsPrice) {
    SelectStagePreviewer& locked = *cards[5];
    // The price is hidden until a number is given to the card.
    EXPECT_FALSE(locked.Owner().Find("Price")->IsActiveSelf());
    locked.SetDnkText(40);
    StepSeconds(1.f);
    EXPECT_TRUE(locked.Owner().Find("Price")->IsActiveSelf());
    EXPECT_EQ(locked.Owner().Find("Price/Label")->GetComponent<Label>()->Text(), "40");
}

TEST_F(ReplaySelection, APreviewThatHasNotLoadedKeepsItsStill) {
    // Selected and let go with no frame between, so the preview never had time to draw. Freezing
    // the card then would keep a picture of nothing, so it must go on showing its still.
    cards[0]->SetSelected(true, true);
    cards[0]->SetSelected(false, true);
    // The scene is loaded here after all, to show that a late arrival does not change the picture
    // of a card that is no longer selected.
    PreviewSceneManager::LoadPreviewScene("BacteriaPreview", true);
    Step(3);
    ASSERT_TRUE(Picture(0));
    EXPECT_EQ(Picture(0), PreviewStill::Of("BacteriaPreview"));
}

}  // namespace game
