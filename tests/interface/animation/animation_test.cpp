/*
 * Checks the UI animations by spawning an element from JSON, stepping time and comparing how the
 * element looks before and after. The fixture reduces that look to five floats, so tests for
 * scale, fade, colour, movement and rotation can share the same comparisons. Completion callbacks
 * raise one shared counter, which a test reads after a step long enough for the animation to end.
 * Show and hide animations, lists of them, endless loops and a drop-down are covered in turn.
 */
#include "engine/ui/ui.h"
#include "game_support/matchers.h"
#include "interface/animation/base_animation.h"
#include "interface/animation/drop_down_animation.h"
#include "interface/animation/loops/base_loop_animation.h"
#include "support/engine_test.h"

namespace game {

class UiAnimations : public EngineTest {
protected:
    // `members` is spliced in after a comma, so it has to be at least one JSON member without
    // outer braces. The UiImage beside it is what Look reads.
    template <class T = BaseAnimation>
    T& Element(std::string_view members) {
        return Spawn<T>(fmt::format(R"({{"UiRect": {{}}, "UiImage": {{}}, {}}})", members), &canvas);
    }
    // What all the members drive, so that one table can cover them.
    static std::vector<float> Look(const Component& element) {
        const UiImage& image = *element.Owner().GetComponent<UiImage>();
        // The order matters to callers: index 3 is the horizontal position. Green stands for the
        // colour, since going from white to #ff0000 takes it from 1 to 0 while red stays at 1.
        return {element.Owner().LocalScale().x, image.Alpha(), image.GetColor().g, image.GetRect().AnchoredX(),
                element.Owner().LocalEulerAngles().z};
    }

    SceneObject& canvas = Spawn(R"({"extends": "theme/canvas"})");
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(UiAnimations, ShowTheAuthoredLookAndHideAgainWithOneCallbackEach) {
    const std::vector<float> authored{1.f, 1.f, 1.f, 0.f, 0.f};
    for (const char* member :
         {R"("ScaleAnimation": {"setInBegin": true})", R"("ScaleAnimationExtended": {"setInBegin": true})",
          R"("FadeAnimation": {"setInBegin": true})", R"("ColorAnimation": {"color": "#ff0000"})",
          R"("LocalMoveAnimation": {"setInBegin": true, "offset": [50, 0]})"}) {
        SCOPED_TRACE(member);
        calls = 0;
        BaseAnimation& animation = Element(member);
        // Read before any step, so the element must already have its hidden look when it is
        // spawned. Were it equal to the authored look, the check after Hide would prove nothing.
        const std::vector<float> hidden = Look(animation);
        EXPECT_NE(hidden, authored);
        animation.Show(count);
        StepSeconds(0.3f);
        // The floats are compared exactly: an animation has to land on its end value, not just
        // near it.
        EXPECT_EQ(Look(animation), authored);
        animation.Hide(false, count);
        StepSeconds(0.3f);
        EXPECT_EQ(Look(animation), hidden);
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(UiAnimations, AnImmediateHideCallsBackForAScaleButNotForAMove) {
    // No step follows before the count is checked, so the callback has to run inside Hide itself.
    Element(R"("ScaleAnimation": {})").Hide(true, count);
    EXPECT_EQ(calls, 1);
    BaseAnimation& move = Element(R"("LocalMoveRelativeParentSizeUIAnimation": {"offset": [50, 0]})");
    move.Hide(true, count);
    // A second passes so that a late callback of the move would show; the count stays at the 1
    // from the scale.
    StepSeconds(1.f);
    EXPECT_NEAR(Look(move)[3], 50.f, 0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiAnimations, AListCallsBackOnceAfterItsLongestMember) {
    const AnimationList list{Element(R"("ScaleAnimation": {})"),
                             Element(R"("FadeAnimation": {"showUiAnimationInfo": {"delay": 0.5}, "useAsShow": true})")};
    BaseAnimationExtensions::Show(list, count);
    // Hide reports 0.7 s for this list, and the two checks after Show lie on either side of that,
    // at 0.6 s and 0.8 s. A callback from the shorter scale would already be counted at the first.
    StepSeconds(0.6f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(BaseAnimationExtensions::Hide(list, false, this, count), 0.7f);
    StepSeconds(1.f);
    EXPECT_EQ(calls, 2);
}

TEST_F(UiAnimations, LoopsRestWhileTheirElementIsHidden) {
    for (
        const char* member :
        {R"("LoopScaleButtonAnimation": {"animationInfo": {"duration": 1}})",
         R"("LoopFadeAnimation": {"animationInfo": {"duration": 1}})",
         R"("WhiteningUiAnimation": {"whiteningImage": ".", "animationInfo": {"duration": 1}})",
         R"("LoopRotationUIAnimation": {})",
         R"("LoopRotationUIAnimation": {"isPinPongAnimation": true, "maxAngle": 9, "rotateAnimationInfo": {"duration": 1, "curve": "wave"}})",
         R"("LoopLocalMoveUiAnimation": {"offset": [9, 0], "animationInfo": {"duration": 1, "curve": "arch"}})",
         R"("FlareUiAnimation": {"flareUiRect": ".", "minMaxPositionX": [0, 90], "animationInfo": {"duration": 1}})",
         R"("BounceLoopAnimation": {"bounceUpEndScaleValue": 2})"}) {
        SCOPED_TRACE(member);
        // The added LocalMoveAnimation gives the element something to show and hide, apart from
        // the loop under test.
        auto& loop = Element<BaseLoopAnimation>(member + std::string(R"(, "LocalMoveAnimation": {})"));
        // Advances five frames itself and reports whether any of the five values changed.
        const auto isMoving = [&] {
            const std::vector<float> before = Look(loop);
            Step(5);
            return Look(loop) != before;
        };
        BaseAnimation& showHide = *loop.Owner().GetComponent<BaseAnimation>();
        // The loop runs before the hide, so standing still afterwards is due to the hiding and not
        // to a loop that never began.
        loop.StartAnimation();
        Step(2);
        showHide.Hide();
        StepSeconds(0.5f);
        EXPECT_FALSE(isMoving());
        showHide.Show();
        StepSeconds(1.5f);
        EXPECT_TRUE(isMoving());
    }
}

TEST_F(UiAnimations, ADropDownSlidesItsElementsOutInTurnAndPutsThemAway) {
    auto& dropDown = Element<DropDownAnimation>(R"("DropDownAnimation": {"startPosition": ".", "yOffset": -100})");
    const std::vector<Handle<UiRect>> rows{Element<UiRect>(R"("active": false)"),
                                           Element<UiRect>(R"("active": false)")};
    dropDown.ShowAnimation(rows, count);
    StepSeconds(0.2f);
    EXPECT_NEAR(rows[0]->AnchoredY(), -100.f, 1.f);
    // The second row has not left its start when the first arrives. Row i ends at (i + 1) * -100,
    // so they finish at -100 and -200.
    EXPECT_NEAR(rows[1]->AnchoredY(), 0.f, 1.f);
    StepSeconds(0.3f);
    EXPECT_EQ(rows[1]->AnchoredY(), -200.f);
    EXPECT_EQ(calls, 1);
    dropDown.HideAnimation();
    StepSeconds(0.5f);
    EXPECT_FALSE(rows[0]->Owner().IsActiveSelf() || rows[1]->Owner().IsActiveSelf());
}

}  // namespace game
