#include "engine/ui/inspection.h"
#include "interface/hud/fades/death_window.h"
#include "interface/hud/fades/fade_out_window.h"
#include "interface/hud/game/base_game_window.h"
#include "interface/interface_test.h"

namespace game {
namespace {

class WindowManagerTest : public InterfaceTest {
protected:
    std::shared_ptr<BaseWindowInfo> Noting(const std::string& name) {
        auto info = std::make_shared<BaseWindowInfo>();
        info->onShowed = [this, name] { steps.push_back(name + " shown"); };
        info->onHided = [this, name](bool) { steps.push_back(name + " hidden"); };
        return info;
    }

    using Steps = std::vector<std::string>;
    Steps steps;
};

TEST_F(WindowManagerTest, OpensEachTypeOnceAndReopensItWhileTheOldOneLeaves) {
    Windows().ShowWindow(WindowType::LoseScreen, Noting("first"));
    Windows().ShowWindow(WindowType::LoseScreen, Noting("ignored"));
    Windows().ShowWindow(WindowType::FadeInScreen, Noting("unregistered"));
    EXPECT_TRUE(TouchManager::IsInputLocked());
    StepSeconds(1);

    Windows().Hide(WindowType::LoseScreen, [this] { steps.push_back("complete"); });
    EXPECT_FALSE(Windows().IsWindowActive(WindowType::LoseScreen));
    Windows().ShowWindow(WindowType::LoseScreen, Noting("second"));
    StepSeconds(1);

    EXPECT_EQ(steps, (Steps{"first shown", "complete", "first hidden", "second shown"}));
    EXPECT_TRUE(Windows().IsWindowActive(WindowType::LoseScreen));
    EXPECT_FALSE(TouchManager::IsInputLocked());
}

TEST_F(WindowManagerTest, AHideFromInsideAHideLosesNoCallback) {
    auto death = std::make_shared<BaseWindowInfo>();
    death->onHided = [this](bool) { Windows().Hide(WindowType::LoseScreen, [this] { steps.push_back("inner"); }); };
    Windows().ShowWindow(WindowType::DeathScreen, death);
    Windows().ShowWindow(WindowType::LoseScreen, Noting("lose"));
    Windows().ShowWindow(WindowType::ReviveScreen, Noting("revive"));

    Windows().HideAllActiveWindows();
    EXPECT_TRUE(Windows().ActiveWindows().empty());
    StepSeconds(1);
    EXPECT_EQ(steps, (Steps{"inner", "lose hidden", "revive hidden"}));
    EXPECT_FALSE(TouchManager::IsInputLocked());
}

TEST_F(WindowManagerTest, WithoutAPromptOrATransitionNobodyIsKeptWaiting) {
    auto& bare = Spawn<WindowManager>(R"({"WindowManager": {}})");
    for (int i = 0; i < 2; ++i) bare.ShowRateUs([this](bool isNow) { steps.push_back(isNow ? "now" : "before"); });
    bare.PlayTransition([this] { steps.push_back("covered"); });
    EXPECT_EQ(steps, (Steps{"now", "before", "covered"}));
}

TEST_F(WindowManagerTest, SwitchingTheInterfaceBackOnRemovesOnlyItsOwnGroups) {
    Windows().ShowWindow(WindowType::LoseScreen);
    SceneObject& early = Windows().GetActiveWindow(WindowType::LoseScreen)->Owner();
    const Handle<CanvasGroup> own = early.AddComponent<CanvasGroup>();
    StepSeconds(1);
    ASSERT_FALSE(VisibleLabels().empty());
    Windows().SetIsNeedDisableUi(true);
    Windows().ShowWindow(WindowType::ReviveScreen);
    SceneObject& late = Windows().GetActiveWindow(WindowType::ReviveScreen)->Owner();
    StepSeconds(1);
    EXPECT_TRUE(VisibleLabels().empty());

    Windows().SetIsNeedDisableUi(false);
    Step();
    EXPECT_EQ(early.GetComponents<CanvasGroup>(), std::vector{own.Get()});
    EXPECT_FALSE(late.GetComponent<CanvasGroup>());
}

TEST_F(WindowManagerTest, TheDeathCoverRespawnsOnceAndClosesByItself) {
    DeathWindow::OnFadingIn.Add(this, [this] { steps.push_back("covered"); });
    DeathWindow::OnFadeIn.Add(this, [this] { steps.push_back("uncovered"); });
    DeathWindow::OnFadeOut.Add(this, [this] { steps.push_back("closed"); });
    auto info = std::make_shared<DeathWindowInfo>();
    info->fadingInCallback = [this] { steps.push_back("respawn"); };
    Windows().ShowWindow(WindowType::DeathScreen, info);
    StepSeconds(3);
    EXPECT_EQ(steps, (Steps{"covered", "respawn", "uncovered", "closed"}));
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

TEST_F(WindowManagerTest, AHiddenWindowComesBackWithItsRecord) {
    Windows().ShowWindow(WindowType::SettingsWindow, Noting("settings"));
    StepSeconds(1);
    Windows().GetActiveWindow(WindowType::SettingsWindow)->Hide({}, false);
    StepSeconds(1);
    Windows().ShowWindow(WindowType::SettingsWindow, Noting("ignored"));
    Windows().ShowHiddenWindow(WindowType::SettingsWindow);
    StepSeconds(1);
    EXPECT_EQ(steps, (Steps{"settings shown", "settings hidden", "settings shown"}));
    EXPECT_FALSE(TouchManager::IsInputLocked());
}

TEST_F(WindowManagerTest, ARestartWaitsForTheTransitionOnlyWhenAuthoredTo) {
    BaseGameWindow::OnRestart.Add(this, [this](float seconds, bool) { steps.push_back(Format("{0}", seconds)); });
    Spawn<BaseGameWindow>(R"({"BaseGameWindow": {"restartTime": 2, "isNeedUseTransition": true}})")
        .RestartButton_OnClick();
    Spawn<BaseGameWindow>(R"({"BaseGameWindow": {"restartTime": 1}})").RestartButton_OnClick();
    StepSeconds(3);
    EXPECT_EQ(steps, (Steps{"1", "2"}));
    EXPECT_FALSE(TouchManager::IsInputLocked());
}

}  // namespace
}  // namespace game
