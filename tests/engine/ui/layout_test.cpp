/*
 * Places rectangles and layout groups on a canvas and compares their corners, positions and sizes
 * with values worked out by hand. Sizes and anchored positions are in UI units, world positions in
 * screen pixels. At the starting 540 by 960 a unit is half a pixel, and at 1440 by 1920 it is a
 * whole one.
 */
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using UiRects = UiTest;
using UiLayout = UiTest;

TEST_F(UiRects, ShorthandsGiveTheirCornersInScreenPixels) {
    const struct {
        const char* rect;
        Vector2 lowerLeft, upperRight;
    } cases[] = {
        {R"({})", {245, 455}, {295, 505}},
        {R"({"anchor": "TopRight", "position": [-100, -60], "size": [200, 120]})", {440, 900}, {540, 960}},
        {R"({"anchor": "Fill", "margins": [20, 40, 60, 80]})", {10, 40}, {510, 940}},
        {R"({"anchor": "BottomEdge", "pivot": [0, 0], "size": 200, "margins": [20, 0, 40, 0]})", {10, 0}, {520, 100}},
        {R"({"anchor": "Custom", "anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "size": 0})", {270, 0}, {540, 480}},
    };
    // Margins run left, top, right, bottom. For "Fill" the 20, 40, 60 and 80 units become 10, 20,
    // 30 and 40 pixels, which leaves x from 10 to 510 and y from 40 to 940.
    for (const auto& [rect, lowerLeft, upperRight] : cases) {
        const auto corners = Add<UiRect>(fmt::format(R"({{"UiRect": {}}})", rect)).WorldCorners();
        EXPECT_THAT(corners[0], IsAt(lowerLeft.x, lowerLeft.y)) << rect;
        EXPECT_THAT(corners[2], IsAt(upperRight.x, upperRight.y)) << rect;
    }
}

TEST_F(UiRects, PoseAndAnchoredPositionAgreeAlsoAfterTheScreenChanges) {
    UiRect& rect = Add<UiRect>(R"({"UiRect": {"anchor": "TopRight"}})");
    rect.SetAnchoredPosition({-40, -80});
    EXPECT_THAT(rect.Owner().Position(), IsAt(520, 920));

    // Moving the object in pixels has to update the anchored position, here to (-80, -120) units.
    // The resize keeps those units, so the place becomes 1440 - 80 and 1920 - 120.
    rect.Owner().SetPosition({500, 900, 0});
    Screen::Resize(1440, 1920);
    Step();
    EXPECT_THAT(rect.Owner().Position(), IsAt(1360, 1800));
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(-80, -120));
}

TEST_F(UiRects, CopiesKeepTheirAnchoredPositionAndReparentingKeepsTheirPlace) {
    UiRect& panel = Add<UiRect>(R"({"UiRect": {"size": 400}})");
    UiRect& original = Add<UiRect>(R"({"UiRect": {"anchor": "Top", "position": [0, -50]}})");

    UiRect& copy = Instantiate(original, &panel.Owner());
    // The panel's top edge is at 480 + 100 = 580, and 50 units below it is 555. The copy took over
    // the anchored position, not the place on the screen.
    EXPECT_THAT(copy.Owner().Position(), IsAt(270, 555));
    EXPECT_THAT(Instantiate(original, {100, 200, 0}, NO_ROTATION, &panel.Owner()).ScreenCenter(), IsAt(100, 200));

    original.Owner().SetParent(&panel.Owner());
    EXPECT_THAT(original.Owner().Position(), IsAt(270, 935));
    // Staying at 935 under the new parent means 355 pixels above the panel's top, or 710 units.
    EXPECT_THAT(original.AnchoredPosition(), IsAt(0, 710));
}

TEST_F(UiLayout, RebuildsAtOnceOnRequestAndByItselfAfterAChange) {
    UiRect& row = Add<UiRect>(R"({
        "UiRect": {}, "HorizontalLayout": {"spacing": 10, "padding": [5, 0, 15, 0]}, "SizeFitter": {"width": true},
        "children": {"A": {"UiRect": {}}, "Back": {"UiRect": {}, "LayoutElement": {"ignore": true}},
                     "B": {"UiRect": {"size": [200, 50]}}}})");
    row.RebuildLayout();
    // Padding 5, A with 100, spacing 10, B with 200 and padding 15 make 330. "Back" is ignored and
    // adds neither width nor spacing.
    EXPECT_FLOAT_EQ(row.Width(), 330);
    // The middle of B: 5 + 100 + 10 + 100.
    EXPECT_THAT(RectOf(row, "B").AnchoredPosition(), IsAt(215, -50));
    Step();

    RectOf(row, "A").Owner().SetActive(false);
    Step();
    // With A inactive its spacing goes too: 5 + 200 + 15.
    EXPECT_FLOAT_EQ(row.Width(), 220);
    RectOf(row, "B").SetWidth(80);
    Step();
    EXPECT_FLOAT_EQ(row.Width(), 100);
}

TEST_F(UiLayout, ControlledChildrenShareSpareRoomAndAreSqueezedToFit) {
    UiRect& row = Add<UiRect>(R"({
        "UiRect": {"size": [1000, 100]}, "HorizontalLayout": {"controlWidth": true},
        "children": {"A": {"LayoutElement": {"preferredWidth": 100}},
                     "B": {"LayoutElement": {"preferredWidth": 300, "flexible": 1}}}})");
    Step();
    // The spare 600 all go to B, the one child with a flexible share.
    EXPECT_FLOAT_EQ(RectOf(row, "B").Width(), 900);
    row.SetWidth(200);
    Step();
    // Both together prefer 400 but get 200, so each shrinks to half of its preferred width.
    EXPECT_FLOAT_EQ(RectOf(row, "A").Width(), 50);
}

// The text decides the height of the label, and the label that of its parent, so a change of text
// has to travel up through both within one step.
TEST_F(UiLayout, AColumnGrowsWithTheTextThatWrapsInIt) {
    Label& label = Add<Label>(R"({
        "UiRect": {"size": 300}, "VerticalLayout": {"controlWidth": true, "controlHeight": true},
        "SizeFitter": {"height": true}, "children": {"Text": {"Label": {"text": "one", "fontSize": 50, "lineHeight": 1}}}})");
    Step();
    EXPECT_FLOAT_EQ(label.GetRect().ParentRect()->Height(), 50);
    label.SetText("crocodile crocodile crocodile");
    Step();
    // Each of the three words gets its own line of 50 units, as two do not fit into a width of
    // 300.
    EXPECT_FLOAT_EQ(label.GetRect().ParentRect()->Height(), 150);
}

}  // namespace
}  // namespace engine
