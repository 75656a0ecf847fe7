/*
 * Checks how text is parsed, fitted and given a font, mostly with input that is broken or does not
 * fit. RichText is tested by itself; the other tests go through labels on a canvas or the default
 * font.
 */
#include "engine/ui/text/font_face.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using UiText = UiTest;

TEST(RichText, SurvivesBadInput) {
    // Tags that cannot be read stay as plain text, and stray closing tags vanish. Broken UTF-8
    // gives one U+FFFD for each bad sequence: the cut-off pair E2 82 becomes one mark, and the z
    // behind it survives.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<b>a</b><br><color=#ff0000>é</color>", U"a\né"},
        {"</color></b>a<size=150%>b", U"ab"},
        {"1 < 2 <color=#zz> <size=%> <i> <", U"1 < 2 <color=#zz> <size=%> <i> <"},
        {"a\x80\xE2\x82z\xF0", U"a\uFFFD\uFFFDz\uFFFD"},
    };
    RichText parsed;
    for (const auto& [text, characters] : cases) {
        parsed.Parse(text, true);
        EXPECT_TRUE(parsed.characters == characters) << text;
    }

    // Styles are indexed by character: c, at 2, is red again once the green closes, and d, at 3,
    // has no colour.
    parsed.Parse("<color=#ff0000>a<color=#00ff00>b</color>c</color>d", true);
    EXPECT_EQ(parsed.styles[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(parsed.styles[3].color);
}

TEST_F(UiText, ShrinksALongWordInsteadOfSplittingIt) {
    Label& label = Add<Label>(R"({"UiRect": {"size": [200, 400]}, "Label": {"text": "Go", "fontSize": 80}})");
    EXPECT_FLOAT_EQ(label.FittedFontSize(), 80);
    label.SetText("Neanderthal");
    // The preferred width is for size 80, so it is scaled to the fitted size. The word must nearly
    // fill the 200 unit box.
    EXPECT_NEAR(label.PreferredWidth() * label.FittedFontSize() / 80, 199, 1.2);
}

TEST_F(UiText, TakesMissingCharactersFromTheFallbackFont) {
    const Font& font = Font::Default();
    ASSERT_FALSE(font.Choose(U'a').face->Has(U'ж'));
    EXPECT_TRUE(font.Choose(U'ж').face->Has(U'ж'));
}

TEST_F(UiText, ABadFontIsReportedOnceAndReplaced) {
    AddContent("fonts/broken.json", R"({"file": "nowhere.ttf"})");
    Label& label = Add<Label>(R"({"Label": {"text": "Still here", "font": "broken"}})");
    // Two frames, so that an error reported in each of them would show up twice.
    Step(2);
    EXPECT_GT(label.PreferredWidth(), 100);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere.ttf is missing or damaged")));
}

}  // namespace
}  // namespace engine
