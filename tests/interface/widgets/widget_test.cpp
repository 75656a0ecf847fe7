#include <nlohmann/json.hpp>

#include "engine/animation/clip_event.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "game_support/publisher.h"
#include "harness/drive/driver.h"
#include "interface/hud/bars/base_progress_bar.h"
#include "interface/hud/bars/claim_button.h"
#include "interface/widgets/animation_fix.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/widgets/fades/fade_out_ui.h"
#include "interface/widgets/fades/sprite_fade_component.h"
#include "interface/widgets/fitting/camera_depth.h"
#include "interface/widgets/fitting/tablet_canvas_scaler.h"
#include "interface/widgets/fitting/text_size_limiter.h"
#include "interface/widgets/labels/string_3d.h"
#include "interface/widgets/touch/touch_receiver.h"
#include "interface/widgets/visit_card.h"
#include "interface/windows/touch_manager.h"
#include "support/engine_test.h"
#include "world/chunks/generator_helper.h"
#include "world/terrain/fillers/cached_objects_controller.h"

namespace game {

class Widgets : public EngineTest {
protected:
    void Swipe(int dx, int dy) {
        driver.Execute("down 270 480");
        for (int step = 1; step <= 5; ++step) {
            Step();
            driver.Execute(fmt::format("move {} {}", 270 + dx * step / 5, 480 + dy * step / 5));
        }
        Step();
        driver.Execute("up");
        Step();
    }

    SceneObject& canvas = Spawn(R"({"extends": "theme/canvas", "EventSystem": {}, "TouchManager": {}})");
    harness::Driver driver;
};

TEST_F(Widgets, AButtonIsClickableOnlyWhileShownAndNotDisabled) {
    auto& button = Spawn<CustomButton>(
        R"({"extends": ["windows/base/button", "windows/base/pop"], "UiButtonAudioRequester": null})", &canvas);
    int clicks = 0;
    button.OnClick().Add(this, [&clicks] { ++clicks; });
    const auto takesTap = [&] {
        StepSeconds(0.5f);
        driver.Execute("tap 270 480");
        return std::exchange(clicks, 0) == 1;
    };
    const auto sprite = [&] { return button.Owner().GetComponent<UiImage>()->GetSprite()->Name(); };
    button.Show();
    EXPECT_TRUE(takesTap());
    button.Lock(false);
    EXPECT_TRUE(takesTap());
    button.Lock(true);
    EXPECT_FALSE(takesTap());
    button.Show();
    EXPECT_TRUE(takesTap());
    EXPECT_EQ(sprite(), "button_grey");
    button.Unlock();
    EXPECT_EQ(sprite(), "button_green");
    button.Hide();
    EXPECT_FALSE(takesTap());
}

TEST_F(Widgets, InputIsOnExactlyWhenNoLivingOwnerHoldsTheLock) {
    int touches = 0;
    Spawn<LocalTouchController>(R"({"UiImage": {}, "LocalTouchController": {}})", &canvas).OnTouchDown.Add(this, [&] {
        ++touches;
    });
    auto brief = std::make_unique<Object>();
    TouchManager::DisableInput(this);
    TouchManager::DisableInput(this);
    TouchManager::DisableInput(brief.get());
    TouchManager::EnableInput(this);
    driver.Execute("tap 270 480");
    EXPECT_EQ(touches, 0);
    brief.reset();
    Step();
    driver.Execute("tap 270 480");
    EXPECT_EQ(touches, 1);
}

TEST_F(Widgets, ANestedScrollViewHandsCrossDragsToTheOuterOne) {
    auto& outer =
        Spawn<ScrollView>(R"({"UiRect": {"anchor": "Fill"}, "ScrollView": {"content": "Column", "limit": "None"},
        "children": {"Column": {"UiRect": {"size": 4000}, "UiImage": {}, "SecondScrollRect": {},
            "ScrollView": {"content": "Row", "horizontal": true, "vertical": false, "limit": "None"},
            "children": {"Row": {"UiRect": {}}}}}})",
                          &canvas);
    const UiRect& row = *outer.Owner().Find("Column/Row")->GetComponent<UiRect>();
    Swipe(30, 100);
    EXPECT_LT(outer.Content().AnchoredY(), -50.f);
    EXPECT_EQ(row.AnchoredX(), 0.f);
    Swipe(100, 30);
    EXPECT_GT(row.AnchoredX(), 50.f);
}

TEST_F(Widgets, FitTheSafeAreaTabletsAndLongAmounts) {
    Screen::SetSafeArea({20.f, 0.f, 500.f, 864.f});
    auto& panel = Spawn<UiRect>(R"({"UiRect": {"anchor": "Fill"}, "SafeArea": {}})", &canvas);
    EXPECT_LT(Distance(panel.Size(), Vector2(1080.f, 1728.f)), 0.1f);

    auto& limiter = Spawn<TextSizeLimiter>(
        R"({"extends": "theme/label", "SizeFitter": {}, "TextSizeLimiter": {"textField": ".", "contentSizeFitter": "."}})",
        &canvas);
    Label& label = *limiter.Owner().GetComponent<Label>();
    limiter.SetTextSize("12.3K€");
    EXPECT_TRUE(label.IsAutoSized());
    EXPECT_EQ(label.GetRect().Width(), 145.f);
    limiter.SetTextSize("12.3€");
    EXPECT_FALSE(label.IsAutoSized());

    for (const auto& [height, isTablet] : {std::pair(900, false), std::pair(800, true)}) {
        Screen::Resize(600, height);
        Spawn(R"({"extends": "theme/canvas", "TabletCanvasScaler": {}})");
        EXPECT_EQ(TabletCanvasScaler::IsTablet(), isTablet);
    }
}

TEST_F(Widgets, ACameraThatAsksForDepthGetsItAndKeepsTheRestOfItsSettings) {
    auto& camera = Spawn<Camera>(R"({"Camera": {"depthHazeLevel": -2, "order": 3}, "CameraDepth": {}})");
    EXPECT_TRUE(camera.isDepthEnabled);
    EXPECT_EQ(camera.depthHazeLevel, -2.f);
    EXPECT_EQ(camera.order, 3);
}

// Markers and absorbers that no screen or world carries yet: authoring them works, and what they are given is lost.
TEST_F(Widgets, TheComponentsThatOnlyMarkOrAbsorbCanBeAuthored) {
    SceneObject& object = Spawn(R"({"AnimationFix": {}, "BaseProgressBar": {}, "GeneratorHelper": {},
        "CacheControllerHelper": {}})");
    ASSERT_NE(object.GetComponent<AnimationFix>(), nullptr);
    ASSERT_NE(object.GetComponent<GeneratorHelper>(), nullptr);
    ASSERT_NE(object.GetComponent<CacheControllerHelper>(), nullptr);
    SendClipEvent(object, {.name = "Dash"});
    object.GetComponent<BaseProgressBar>()->Show();
    object.GetComponent<BaseProgressBar>()->Hide(true);
    Step();
}

TEST_F(Widgets, AFadedGraphicStaysLitForItsDelayAfterTheLastShow) {
    auto& fade = Spawn<FadeOutUi>(
        R"({"UiImage": {}, "FadeOutUi": {"fadingMode": "Alpha", "fadedAlpha": 0.25, "delayBeforeHide": 1}})", &canvas);
    UiImage& image = *fade.Owner().GetComponent<UiImage>();
    fade.Add(image);
    for (int show = 0; show < 2; ++show) {
        fade.Show();
        StepSeconds(0.8f);
        EXPECT_EQ(image.Alpha(), 1.f);
    }
    StepSeconds(0.4f);
    EXPECT_EQ(image.Alpha(), 0.25f);
}

TEST_F(Widgets, AnImmediateFadeTakesTheRestingLookOfItsMode) {
    constexpr Color OWN{0.f, 0.5f, 1.f, 1.f};
    const std::pair<const char*, Color> cases[] = {
        {"None", OWN}, {"Color", {1.f, 0.f, 0.f, 0.5f}}, {"Alpha", OWN.WithAlpha(0.25f)}};
    for (const auto& [mode, resting] : cases) {
        SCOPED_TRACE(mode);
        auto& fade = Spawn<FadeOutUi>(fmt::format(R"({{"UiImage": {{"color": "#0080ff"}}, "FadeOutUi": {{"fadingMode":
            "{}", "fadedColor": [1, 0, 0, 0.5], "fadedAlpha": 0.25}}}})",
                                                  mode),
                                      &canvas);
        UiImage& image = *fade.Owner().GetComponent<UiImage>();
        image.SetColor(OWN);
        fade.Add(image);
        fade.Hide(true);
        EXPECT_EQ(image.GetColor(), resting);
    }
}

TEST_F(Widgets, ANumberInTheWorldIsCentredAndReplacesTheLast) {
    AddContent("templates/digit.json", R"({"ModelRenderer": {"model": {"shape": "Quad"}}})");
    auto& number = Spawn<String3D>(R"({"String3D": {"meshParentTransform": ".", "allChars": [["1", "@digit"]]}})");
    number.SetString("111");
    number.SetString("1?1");
    Step();
    ASSERT_EQ(number.Owner().ChildCount(), 2);
    EXPECT_FLOAT_EQ(number.Owner().Child(0).Position().x, -1.1f);
    EXPECT_FLOAT_EQ(number.Owner().Child(1).Position().x, 1.1f);
}

TEST_F(Widgets, AVisitCardShowsTheCoinsAgainstItsGoal) {
    Store::SetFloat("coins_count", 1500.f);
    const Handle<VisitCard> card =
        Spawn<VisitCard>(R"({"extends": "windows/base/pop", "UiImage": {"fill": "Horizontal"},
        "VisitCard": {"animatioins": ["."], "coinsBar": ".", "coinsText": "Coins", "maxCoinsCount": 3000},
        "children": {"Coins": {"extends": "theme/label"}}})",
                         &canvas);
    card->Show();
    EXPECT_EQ(card->Owner().GetComponent<UiImage>()->FillAmount(), 0.5f);
    EXPECT_EQ(card->Owner().GetComponentInChildren<Label>()->Text(), "1500/3000");
    card->Hide(true, false);
    StepSeconds(0.5f);
    EXPECT_FALSE(card);
}

TEST_F(Widgets, ASpriteFadeTurnsBackFromWhereItIs) {
    auto& fade = Spawn<SpriteFadeComponent>(R"({"UiImage": {}, "SpriteFadeComponent": {"image": "."}})", &canvas);
    const UiImage& image = *fade.Owner().GetComponent<UiImage>();
    fade.SetSpriteEnabled(false);
    StepSeconds(0.15f);
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.06f);
    fade.SetSpriteEnabled(true);
    StepSeconds(0.15f);
    EXPECT_NEAR(image.Alpha(), 0.75f, 0.06f);
}

TEST_F(Widgets, ButtonsThatAnyScreenMayCarryWorkOnTheirOwn) {
    StartPublisher();
    auto& claim = Spawn<ClaimButton>(R"({"UiImage": {}, "Button": {}, "GDPRSettingsButton": {},
        "ClaimButton": {"button": ".", "buttonText": "Caption"}, "children": {"Caption": {"Label": {}}}})",
                                     &canvas);
    claim.SetText("25");
    EXPECT_EQ(claim.Owner().GetComponentInChildren<Label>()->Text(), "25");
    claim.GetButton().OnClick.Raise();
    EXPECT_EQ(TakeNativeCalls("revokeGdprConsent").size(), 1u);
}

}  // namespace game
