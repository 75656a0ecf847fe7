/*
 * Posts touches, keys and text to a canvas and checks which component hears of them and what it
 * does in answer. Where the order of events matters, PointerDiary adds a word to one string for
 * each event it gets, so that a whole gesture is compared as one line of text. The other tests
 * work the controls themselves and watch their callbacks, or ask which buttons can be reached and
 * which labels can be seen. Gestures are given in screen pixels but the JSON in canvas units, two
 * to a pixel, so content moves by twice the finger's number.
 */
#include "engine/ui/inspection.h"
#include "engine/ui/ui_test.h"

namespace engine {

class PointerDiary : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    std::string entries;

private:
    void OnPointerDown(const PointerEvent&) override { entries += "down "; }
    void OnPointerUp(const PointerEvent&) override { entries += "up "; }
    void OnPointerClick(const PointerEvent&) override { entries += "click "; }
    void OnBeginDrag(const PointerEvent&) override { entries += "begin "; }
    void OnDrag(const PointerEvent&) override { entries += "drag "; }
    void OnEndDrag(const PointerEvent&) override { entries += "end "; }

    AUTHORED(PointerDiary, Component);
};
REGISTER(PointerDiary);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiPointer = UiTest;

constexpr const char* DIARY_AREA = R"({"UiRect": {}, "UiImage": {}, "PointerDiary": {}})";
// In screen pixels: half of the fixture's 540 x 960 screen.
constexpr Vector2 MIDDLE{270, 480};

TEST_F(UiPointer, DragsAndTheReleaseFollowThePressedObjectButOnlyATapClicks) {
    PointerDiary& diary = Add<PointerDiary>(DIARY_AREA);
    Press(MIDDLE);
    // Two pixels each way still count as a tap: neither begin nor drag is written, and the click
    // follows the up.
    DragTo(MIDDLE + 2.0f);
    Release();
    // The exchange empties the diary, so that the second gesture is compared on its own.
    EXPECT_EQ(std::exchange(diary.entries, ""), "down up click ");

    Press(MIDDLE);
    // This way is long enough to become a drag, which costs the click. The up is told before the
    // end.
    DragTo({10, 10});
    Release();
    EXPECT_EQ(diary.entries, "down begin drag up end ");
}

TEST_F(UiPointer, AHeldFingerGetsOnlyItsReleaseOnceEventsAreSwitchedOff) {
    PointerDiary& diary = Add<PointerDiary>(DIARY_AREA);
    Press(MIDDLE);
    // The finger is already down here. Its object still gets the up that closes the press, but no
    // drag and no click, and the second press writes nothing.
    EventSystem::Current()->SetEnabled(false);
    DragTo(MIDDLE + 15.0f);
    Release();
    Press(MIDDLE);
    Release();
    EXPECT_EQ(diary.entries, "down up ");
}

TEST_F(UiPointer, WhatLiesInFrontDecidesWhetherAButtonIsReached) {
    // Each cover is spawned after the button under the same canvas and so lies in front of it; the
    // flag tells whether a tap gets through. Catching touches blocks it, except under a group that
    // lets them pass, on a canvas sorted behind, at a scale of zero, or where a clip cuts the 5000
    // unit child down to a rect at the top, away from the button.
    const std::pair<const char*, bool> covers[] = {
        {R"({"UiImage": {}})", true},
        {R"({"UiImage": {"catchesTouches": true}})", false},
        {R"({"UiImage": {"catchesTouches": true}, "CanvasGroup": {"catchesTouches": false}})", true},
        {R"({"UiImage": {"catchesTouches": true}, "Canvas": {"sortingOrder": -1}})", true},
        {R"({"UiImage": {"catchesTouches": true}, "scale": 0})", true},
        {R"({"UiRect": {"anchor": "Top"}, "RectClip": {},
             "children": {"Large": {"UiRect": {"size": 5000}, "UiImage": {"catchesTouches": true}}}})",
         true},
    };
    Button& button = Add<Button>(R"({"extends": "theme/button"})");
    bool isClicked = false;
    button.OnClick.Add(this, [&] { isClicked = true; });
    for (const auto& [cover, isReached] : covers) {
        SceneObject& front = Spawn(cover, &canvas->Owner());
        isClicked = false;
        Tap(button);
        EXPECT_EQ(isClicked, isReached) << cover;
        EXPECT_EQ(ReachableButtons().size(), isReached ? 1u : 0u) << cover;
        // A cover left active would block the button for the rows after it as well.
        front.SetActive(false);
    }
}

TEST_F(UiPointer, ListsOnlyLabelsThatCanBeSeen) {
    Label& shown = Add<Label>(R"({"Label": {"text": "shown"}})");
    Add<Label>(R"({"Label": {"text": "faded"}, "CanvasGroup": {"alpha": 0}})");
    Add<Label>(R"({"Label": {"text": "shrunk"}, "scale": 0})");
    Add<Label>(R"({"Label": {"text": "away"}, "UiRect": {"position": [900, 0]}})");
    EXPECT_THAT(VisibleLabels(), ElementsAre(&shown));
    shown.SetEnabled(false);
    EXPECT_THAT(VisibleLabels(), IsEmpty());
}

TEST_F(UiPointer, ScrollingCancelsTheClickCoastsAndSpringsBackToTheEnd) {
    ScrollView& view = Add<ScrollView>(R"({"extends": "theme/scroll_view", "children": {
        "Content": {"children": {"Row": {"UiRect": {"size": 2400}, "UiImage": {}, "Button": {}}}}}})");
    view.Owner().GetComponentInChildren<Button>()->OnClick.Add(this, [] { ADD_FAILURE() << "clicked"; });
    Step();
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);

    Press(MIDDLE);
    DragTo(MIDDLE + Vector2(30, 50));
    DragTo(MIDDLE + Vector2(30, 100));
    // The finger is 100 pixels above its start, which makes 200 units. Its 30 pixels sideways
    // leave x at 0.
    EXPECT_THAT(view.Content().AnchoredPosition(), IsAt(0, 200));
    Release();
    StepSeconds(3);
    // The content comes to rest at 480, its 2400 units less the canvas height of 1920.
    EXPECT_THAT(view.Content().AnchoredPosition(), IsAt(0, 480));
}

TEST_F(UiPointer, ADropdownOpensOverEverythingAndReportsTheChoice) {
    Dropdown& dropdown = Add<Dropdown>(R"({"extends": "theme/dropdown", "Dropdown": {"options": ["a", "b", "c"]}})");
    Add<Button>(R"({"extends": "theme/button", "UiRect": {"position": [0, -200]}})");
    int chosen = -1;
    dropdown.OnValueChanged.Add(this, [&](int index) { chosen = index; });

    Tap(dropdown);
    // Kept in a variable because the found row and the end it is compared with must belong to the
    // same vector.
    const std::vector<Button*> reachable = ReachableButtons();
    const auto row = std::ranges::find(reachable, "b", [](Button* button) { return CaptionOf(button->Owner()); });
    ASSERT_NE(row, reachable.end());
    Tap(**row);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(CaptionOf(dropdown.Owner()), "b");
}

TEST_F(UiPointer, AnInputFieldTakesTypingFromATapUntilATouchElsewhere) {
    InputField& field = Add<InputField>(R"({"extends": "theme/input_field"})");
    Toggle& toggle = Add<Toggle>(R"({"extends": "theme/toggle", "UiRect": {"position": [0, 400]}})");
    Tap(field);
    // The é takes two bytes in UTF-8, and one Backspace must remove both to leave 12.
    Input::PostText("12é");
    Step();
    Input::PostKey(Key::Backspace, true);
    Step();
    // This one touch both ends the typing and switches the toggle, so the 3 that follows reaches
    // no field.
    Tap(toggle);
    Input::PostText("3");
    Step();
    EXPECT_EQ(field.Text(), "12");
    EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
}  // namespace engine
