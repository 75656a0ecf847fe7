/*
 * Checks single pieces of the HUD without launching a level. Most are instantiated from their
 * templates, then driven by direct calls or by raising the events that play would raise, with time
 * stepped on before animated results are read. Spawned creatures and plain objects stand in for
 * what a piece is attached to. Touch input and several events are shared by all pieces, so a piece
 * that locks input must also release it.
 */
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/progress_manager.h"
#include "creatures/creature/creature.h"
#include "engine/input/input.h"
#include "interface/endlevel/announcer.h"
#include "interface/hud/game/bonus_level_ui_controller.h"
#include "interface/hud/game/enemy_pointer.h"
#include "interface/hud/game/key_bar.h"
#include "interface/hud/progress/mission_popup.h"
#include "interface/hud/world/health_bar.h"
#include "interface/hud/world/score_canvas.h"
#include "interface/interface_test.h"
#include "world/keys/chest_key_spawner.h"

namespace game {
namespace {

class HudPartsTest : public InterfaceTest {
protected:
    // Parts that belong to the screen go under the window manager's owner. The others, such as
    // health bars and the score canvas, are made without a parent.
    template <class Part>
    Part& Add(std::string_view path, bool isOnScreen = true) {
        return Instantiate(*Handle(Resources::Load<Part>(path)), isOnScreen ? &Windows().Owner() : nullptr);
    }

    // The creature is inactive and serves as the source of health events, which the tests raise
    // themselves.
    Creature& SpawnCreature() { return Spawn<Creature>(R"({"active": false, "Creature": {}})"); }
};

TEST(EnemyPointer, SitsWhereTheDirectionLeavesTheScreen) {
    // The screen is 1000 by 2000 with margins of 100 and 200. The expected points follow the
    // direction from the centre to the screen's edge and only then clamp to the margins: (1, 1)
    // reaches (1000, 1500) and becomes (900, 1500), and (-1, -4) reaches (250, 0) and becomes
    // (250, 200). No direction stays at the centre.
    const std::pair<Vector2, Vector2> cases[] = {
        {{1, 0}, {900, 1000}}, {{-1, 0}, {100, 1000}}, {{0, 1}, {500, 1800}}, {{0, -1}, {500, 200}},
        {{1, 1}, {900, 1500}}, {{-1, -4}, {250, 200}}, {{0, 0}, {500, 1000}},
    };
    for (const auto& [direction, expected] : cases) {
        EXPECT_LT(Distance(EnemyPointer::EdgePoint(direction, {1000, 2000}, {100, 200}), expected), 0.01f);
    }
}

TEST_F(HudPartsTest, HeartsGoAfterLightingUpAndNeverComeBack) {
    Creature& creature = SpawnCreature();
    auto& bar = Add<HealthBar>("hud/health_bar", false);
    bar.Initialize(creature, 3);
    int readyCount = 0;
    bar.OnHealthBarReady.Add(this, [&] { ++readyCount; });
    const auto shownImages = [&] {
        return std::ranges::count_if(bar.Owner().GetComponentsInChildren<UiImage>(), &UiImage::IsEnabled);
    };

    // Health falls from 3 to 1, so two hearts go. The bar is not ready until they have finished,
    // and each reports once.
    creature.OnHealthChanged.Raise(1);
    EXPECT_FALSE(bar.IsReady());
    StepSeconds(0.5f);
    EXPECT_EQ(readyCount, 2);
    EXPECT_EQ(shownImages(), 3 + 1);

    creature.OnHealthChanged.Raise(3);
    // A rise in health reports ready at once, without a step, and the number of shown images does
    // not change.
    EXPECT_EQ(readyCount, 3);
    EXPECT_TRUE(bar.IsReady());
    EXPECT_EQ(shownImages(), 3 + 1);
}

TEST_F(HudPartsTest, AFilledHealthBarLeavesAtZero) {
    Creature& creature = SpawnCreature();
    auto& bar = Add<HealthBar>("hud/filled_health_bar", false);
    bar.Initialize(creature, 8);
    creature.OnHealthChanged.Raise(2);
    EXPECT_EQ(TextOf(bar, "text"), "2");
    // Two of eight is 0.25, which a float holds exactly, so the comparison needs no tolerance.
    EXPECT_EQ(harness::Peek<Handle<UiImage>>(bar, "fillImage")->FillAmount(), 0.25f);
    // Health below zero must hide the bar as well.
    creature.OnHealthChanged.Raise(-1);
    EXPECT_FALSE(bar.Owner().IsActiveSelf());
}

TEST_F(HudPartsTest, TheScoreFillsOnThroughAnUnchangedScoreAndTakesAnyLength) {
    auto& canvas = Add<ScoreCanvas>("hud/score_canvas", false);
    const UiImage& fill = *harness::Peek<Handle<UiImage>>(canvas, "fillImage");
    canvas.SetMaxScore(10);
    canvas.SetScore(0, true);
    canvas.SetScore(5, false);
    Step(2);
    // The same score comes again two steps into the animation. The fill must still go on to 5 / 10
    // and not stop on the way.
    canvas.SetScore(5, false);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);

    // With a maximum of zero the fill must be 0 and not the result of a division by zero, while
    // the text still shows the full score.
    canvas.SetMaxScore(0);
    canvas.SetScore(1'000'000'000, true);
    EXPECT_EQ(TextOf(canvas, "leftScoreText") + TextOf(canvas, "rightScoreText"), "1000000000/0");
    EXPECT_EQ(fill.FillAmount(), 0.f);
}

TEST_F(HudPartsTest, TheKeyLandsWhereItsSlotEndsUp) {
    auto& bar = Add<KeyBar>("hud/key_bar");
    Step();
    ChestKeySpawner::OnKeyPickUp.Raise();
    Step(3);
    // The bar is moved only three steps after the pickup, so the key's position must follow the
    // slot to its new place and not keep the old one.
    bar.PlaceDownForMission();
    StepSeconds(1);
    EXPECT_LT(Distance(KeyBar::KeyPosition(), bar.Owner().Find("Key")->Position()), 0.5f);
}

TEST_F(HudPartsTest, TheBonusIntroLocksInputUntilItsDelayOrItsEnd) {
    SceneObject& joystick = Spawn("{}");
    int titleHides = 0;
    BonusLevelUIController::OnBonusLevelTitleHide.Add(this, [&] { ++titleHides; });
    const auto begin = [&]() -> auto& {
        auto& overlay = Add<BonusLevelUIController>("hud/bonus_overlay");
        overlay.Init(joystick);
        overlay.Show();
        EXPECT_TRUE(TouchManager::IsInputLocked());
        EXPECT_FALSE(joystick.IsActiveSelf());
        return overlay;
    };
    // The overlay is destroyed in the middle of its intro, and the input lock must go with it.
    Destroy(begin().Owner());
    Step(2);
    EXPECT_FALSE(TouchManager::IsInputLocked());

    auto& overlay = begin();
    // Input and joystick come back within two seconds, whereas the title's end is only checked
    // much later. The count of one also shows that the destroyed overlay reported nothing.
    StepSeconds(2);
    EXPECT_FALSE(TouchManager::IsInputLocked());
    EXPECT_TRUE(joystick.IsActiveSelf());
    StepSeconds(30);
    EXPECT_EQ(titleHides, 1);

    // Fractions are cut off, so 75.9 seconds read 1:15, seconds under ten get a leading zero, and
    // negative time shows as zero.
    for (const auto& [seconds, text] : {std::pair{75.9f, "1:15"}, {5.f, "0:05"}, {-3.f, "0:00"}}) {
        overlay.UpdateBonusLevelTime(seconds);
        EXPECT_EQ(TextOf(overlay, "timeText"), text);
    }
}

TEST_F(HudPartsTest, TheBonusTimerPulsesDuringAFeverAndHasASecondLook) {
    auto& overlay = Add<BonusLevelUIController>("hud/bonus_overlay");
    overlay.Init(Spawn("{}"));
    const SceneObject& timer = *overlay.Owner().Find("Timer");
    // Any change of scale counts as a pulse and ends the wait. A false result means that the scale
    // held still up to the limit.
    const auto isPulsing = [&] {
        const Vector3 before = timer.LocalScale();
        return StepUntil([&] { return timer.LocalScale() != before; }, 3.f);
    };
    EXPECT_FALSE(isPulsing());
    BonusLevelController::OnFeverModeStart.Raise();
    EXPECT_TRUE(isPulsing());
    BonusLevelController::OnBonusLevelEnd.Raise();
    EXPECT_FALSE(isPulsing());

    EXPECT_FALSE(timer.Find("Coins")->IsActiveSelf());
    // The C key switches the timer to its second look, in which the coins replace the icon.
    Input::PostKey(Key::C, true);
    Step();
    EXPECT_TRUE(timer.Find("Coins")->IsActiveSelf());
    EXPECT_FALSE(timer.Find("Icon")->IsActiveSelf());
}

TEST_F(HudPartsTest, AMissionFoldsUpReopensAndLeavesWhenComplete) {
    using State = Mission::ViewModel::State;
    auto& popup = Add<MissionPopup>("hud/mission_popup");
    Button& portrait = *popup.Owner().GetComponentInChildren<Button>();
    const auto cardScale = [&] { return popup.Owner().Find("Card")->LocalScale().x; };
    Mission mission;
    mission.descriptionKey = "mission_eat_seahorse";

    popup.Show(mission.GetView(State::Incomplete), mission);
    // The portrait's button becomes enabled once the card has folded, so it marks the moment to
    // check the scale and to click.
    ASSERT_TRUE(StepUntil([&] { return portrait.IsEnabled(); }));
    EXPECT_NEAR(cardScale(), 0.f, 0.01f);
    portrait.OnClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(cardScale(), 1.f);

    bool isShown = false;
    // Completion is shown while the card is open. The card is still at full scale when the
    // callback comes, and only then does the popup leave past the left edge.
    popup.Show(mission.GetView(State::ShowCompletion), mission, [&] { isShown = true; });
    ASSERT_TRUE(StepUntil([&] { return isShown; }));
    EXPECT_EQ(cardScale(), 1.f);
    StepSeconds(1);
    EXPECT_LT(popup.Owner().Position().x, 0.f);
}

// The show times are 0.2 and 0.3 seconds, 0.5 in all, so the animation is still shown at 0.45 and
// hidden at 0.55. Counting only the longer one would end it at 0.3 and fail the first check.
TEST_F(HudPartsTest, AnAnnouncementStaysForTheSumOfItsShowTimes) {
    auto& announcer = Spawn<Announcer>(R"({
        "Announcer": {"announcers": [{"showHideAnimations": [".", ".#2"], "image": ".", "announcerSprites": ["icons/star"]}]},
        "UiImage": {},
        "ScaleAnimation": {"showUiAnimationInfo": {"duration": 0.2}},
        "FadeAnimation": {"showUiAnimationInfo": {"duration": 0.3}}})",
                                       &Windows().Owner());
    const BaseAnimation& animation = *announcer.Owner().GetComponent<BaseAnimation>();
    announcer.Show();
    StepSeconds(0.45f);
    EXPECT_TRUE(animation.IsShow());
    StepSeconds(0.1f);
    EXPECT_FALSE(animation.IsShow());
}

}  // namespace
}  // namespace game
