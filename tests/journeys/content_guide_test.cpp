#include "bake/bakery.h"
#include "bake/models/model_baker.h"
#include "core/progress/progress_manager.h"
#include "game_support/game_test.h"
#include "harness/check/content_check.h"
#include "interface/windows/window_manager.h"

namespace game {

class ContentGuide : public GameTest {
protected:
    // Each example is a path in backticks on a line of its own, followed by a block of JSON.
    int AddExamples() {
        const auto content = std::filesystem::canonical(Application::ShippedContentFolders().front());
        const std::string page = ReadWholeFile(content.parent_path() / "docs/content.md").value();
        constexpr std::string_view OPENING = "`\n```json\n";
        int count = 0;
        for (size_t at = page.find(OPENING); at != std::string::npos; at = page.find(OPENING, at + 1), ++count) {
            const size_t path = page.rfind('`', at - 1) + 1;
            const size_t text = at + OPENING.size();
            AddContent(page.substr(path, at - path), page.substr(text, page.find("```", text) - text));
        }
        return count;
    }
};

TEST_F(ContentGuide, ItsCreatureLevelAndWindowWork) {
    ASSERT_EQ(AddExamples(), 4);
    const bake::ModelBaker baker;
    const std::array<const bake::Baker*, 1> bakers{&baker};
    ASSERT_THAT(bake::BakeContent(bakers, {TemporaryFolder() / "content", TemporaryFolder() / "baked"}).faults,
                testing::IsEmpty());
    AddContent("models/prey/kit.model", ReadWholeFile(TemporaryFolder() / "baked/models/prey/kit.model").value());

    Launch("SampleScene", [] { ProgressManager::SetEvolutionStateInBranch(EvolutionState::Turtle); });
    EXPECT_THAT(harness::CheckContent("templates/windows/settings").faults, testing::IsEmpty());
    EXPECT_THAT(Drive("find EnemyCreature").dump(), testing::HasSubstr("kit(Clone)"));
    EXPECT_EQ(Drive("autoplay level 120")["won"], true);
    WindowManager::Instance().ShowWindow(WindowType::SettingsWindow);
    EXPECT_TRUE(Await(WindowType::SettingsWindow));
}

TEST_F(ContentGuide, TheCheckNamesAMisspeltKeyAMissingTextAndAnUnusableValue) {
    AddContent("templates/faulty/a.json",
               R"({"extends": "windows/base/label", "let": {"text": "no_such_text"}, "Label": {"fontSise": 3}})");
    AddContent("templates/faulty/b.json",
               R"({"extends": "faulty/a", "let": {"text": ""}, "VisitCard": {"maxCoinsCount": 0}})");
    AddContent("templates/faulty/c.json", R"({"extends": "states/turtle/player",
        "let": {"plan": {"extends": "plans/four_legged", "clips": {"finish": {"events": []}}}}})");
    EXPECT_THAT(
        harness::CheckContent("templates/faulty").faults,
        testing::ElementsAre(testing::StartsWith("content/templates/faulty/a.json: Label.fontSise: unknown key"),
                             testing::EndsWith("has no \"no_such_text\""), testing::EndsWith("must be above 0"),
                             testing::EndsWith("sends its SendEvent, so a level would never end")));
    TakeErrors();
}

TEST_F(ContentGuide, TheCheckRefusesAdBoxesThatTheNetworksWouldFindTooSmall) {
    // Without a canvas a promotion box is held to the widest screen: 1440 wide needs sides of 630.
    AddContent("templates/boxes/promo_alone.json", R"({"UiRect": {"size": 629}, "PromoBoxResizer": {}})");
    AddContent("templates/boxes/promo_phone.json", R"({"UiRect": {"size": 473},
        "PromoBoxResizer": {"overrideReferenceResolution": true, "overrideRes": [1080, 1920]}})");
    AddContent("templates/boxes/offer_square.json", R"({"UiRect": {"size": [500, 500]}, "RiiBoxResizer": {}})");
    AddContent("templates/boxes/offer_small.json", R"({"UiRect": {"size": [135, 222]}, "RiiBoxResizer": {}})");
    AddContent("templates/boxes/offer_free.json",
               R"({"UiRect": {"size": [500, 500]}, "RiiBoxResizer": {"keepAspectRatio": false}})");
    AddContent("templates/boxes/offer_double.json", R"({"UiRect": {"size": [540, 890]}, "RiiBoxResizer": {}})");
    EXPECT_THAT(harness::CheckContent("templates/boxes").faults,
                testing::UnorderedElementsAre(
                    testing::HasSubstr("Ref 1440×2960 (fallback (1440×2960)) | need ≥ 630 px | current 629×629 px | "
                                       "TOO SMALL"),
                    testing::HasSubstr("Current 500×500 px | Aspect 1.000 (WRONG) | SIZE OK; try 500×825"),
                    testing::HasSubstr("Current 135×222 px | Aspect 0.608 (OK) | TOO SMALL; try 270×445")));
    TakeErrors();
}

TEST_F(ContentGuide, TheCheckSaysWhereADescriptionThatCouldNotBeBakedGoesWrong) {
    AddContent("models/faulty/blob.json",
               R"({"parts": [{"color": "#ffffff", "shapes": [{"ball": 0, "r": 1, "mirorr": 1}]}]})");
    AddContent("models/faulty/heir.json", R"({"extends": "faulty/heir"})");
    AddContent("sounds/band.json", R"({"abstract": true, "instruments": {}})");
    AddContent("sounds/faulty/beep.json", R"({"tones": [{"pitch": 440, "decay": "long"}]})");
    EXPECT_THAT(harness::CheckContent("models/faulty").faults,
                testing::ElementsAre(
                    testing::StartsWith("content/models/faulty/blob.json: parts[0].shapes[0].mirorr: unknown"),
                    "content/models/faulty/heir.json: models build on each other: faulty/heir -> faulty/heir"));
    EXPECT_THAT(harness::CheckContent("sounds/faulty").faults,
                testing::ElementsAre(
                    testing::StartsWith("content/sounds/faulty/beep.json: tones[0].decay: expected a number")));
    TakeErrors();
}

TEST_F(ContentGuide, TheCheckNamesAMissingTableAndOnesThatHaveDriftedFromTheRoad) {
    AddContent("config/mine.json", R"({"extends": "remote.json", "game_settings": {"egg_info": "@tables/none.json"}})");
    AddContent("config/tables/creature_food_info.json", R"({"creatureFoodInfo": {"1": {"levelFoodInfo": {"9": 5}}}})");
    AddContent("config/tables/evolution_branches_sequence.json", R"({"branches": [{"states": [17]}]})");
    AddContent("config/tables/evolution_chunks_by_state.json",
               R"({"states": [17], "jsonEvolutionChunksPaths": [{"chunkPaths": ["states/bacteria/chunk_0"]}]})");
    EXPECT_THAT(
        harness::CheckContent("config").faults,
        testing::IsSupersetOf({testing::HasSubstr("there is no config/tables/none.json"),
                               testing::HasSubstr("Fish 9: a goal must be"), testing::HasSubstr("the branches differ"),
                               testing::HasSubstr("Bacteria differs"), testing::HasSubstr("Alien differs")}));
    TakeErrors();
}

}  // namespace game
