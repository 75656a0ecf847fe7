#include "core/haptics/haptics_manager.h"
#include "core/progress/progress_manager.h"
#include "engine/audio/haptics.h"
#include "engine/net/browser.h"
#include "engine/ui/ui.h"
#include "game_support/game_test.h"
#include "interface/windows/window_manager.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsScreens : public GameTest {
protected:
    void Open(WindowType window) {
        WindowManager::Instance().ShowWindow(window);
        ASSERT_TRUE(Await(window));
    }
    void Press(const std::string& button) {
        Drive("tap " + button);
        StepSeconds(0.8f);
    }
    static SceneObject& Part(WindowType window, std::string_view path) {
        return *Handle(WindowManager::Instance().GetActiveWindow(window)->Owner().Find(path));
    }
};

TEST_F(SettingsScreens, OnlyFourStarsOrMoreLeadToTheStore) {
    Launch("SampleScene");
    Open(WindowType::RateUs);
    Drive("tap Star5");
    Press("Star3");
    EXPECT_EQ(Part(WindowType::RateUs, "Panel/Stars/Star3/Lit").LocalScale(), ONE);
    EXPECT_EQ(Part(WindowType::RateUs, "Panel/Stars/Star4/Lit").LocalScale(), ZERO);
    Press("Rate");
    EXPECT_FALSE(IsOpen(WindowType::RateUs));
    EXPECT_THAT(Browser::Opened(), IsEmpty());

    Open(WindowType::RateUs);
    Press("Star4");
    Press("Rate");
    EXPECT_THAT(Browser::Opened(), ElementsAre("https://store.example.com/store/apps/details?id=com.brindlemoor.game"));
}

TEST_F(SettingsScreens, ThePanelHasOnlyTheRowsThatApplyAndRemembersItsSwitches) {
    Launch("SampleScene");
    Open(WindowType::SettingsWindow);
    const float heightWithAudio = Part(WindowType::SettingsWindow, "Panel").GetComponent<UiRect>()->Height();
    Press("Vibration/Switch");
    Press("Support");
    EXPECT_EQ(NativeCalls("openSupportPage").size(), 1u);

    Configure("is_audio_available", 0);
    Launch("SampleScene");
    Open(WindowType::SettingsWindow);
    EXPECT_FALSE(HapticsManager::IsHapticEnable());
    EXPECT_TRUE(Part(WindowType::SettingsWindow, "Panel/Rows/Vibration/Switch/Off").IsActiveSelf());
    EXPECT_FALSE(Part(WindowType::SettingsWindow, "Panel/Rows/Music").IsActiveSelf());
    EXPECT_LT(Part(WindowType::SettingsWindow, "Panel").GetComponent<UiRect>()->Height(), heightWithAudio);
    Press("Close");
    EXPECT_FALSE(IsOpen(WindowType::SettingsWindow));
}

TEST_F(SettingsScreens, TheConsentRowShowsWhereConsentAppliesAndWithdrawsItOncePerClick) {
    Launch("SampleScene");
    Open(WindowType::SettingsWindow);
    EXPECT_FALSE(Part(WindowType::SettingsWindow, "Panel/Rows/Consent").IsActiveSelf());
    const float heightWithoutConsent = Part(WindowType::SettingsWindow, "Panel").GetComponent<UiRect>()->Height();

    ConfigureNative("gdpr", true);
    Launch("SampleScene");
    Open(WindowType::SettingsWindow);
    EXPECT_GT(Part(WindowType::SettingsWindow, "Panel").GetComponent<UiRect>()->Height(), heightWithoutConsent);
    Press("Consent");
    EXPECT_EQ(NativeCalls("revokeGdprConsent").size(), 1u);
}

TEST_F(SettingsScreens, APressedButtonTicksUnlessVibrationIsOff) {
    Launch("SampleScene");
    Open(WindowType::SettingsWindow);
    Press("Close");
    EXPECT_EQ(Haptics::PlayCount(), 1);

    Open(WindowType::SettingsWindow);
    Press("Vibration/Switch");
    const int ticks = Haptics::PlayCount();
    Press("Close");
    EXPECT_EQ(Haptics::PlayCount(), ticks);
}

TEST_F(SettingsScreens, FollowingPaysOnceEvenIfTheGameNeverComesBack) {
    const auto follow = [this] {
        Launch("SampleScene");
        Spawn(R"({"extends": "windows/settings/social_button", "name": "Follow"})",
              &WindowManager::Instance().GetCanvas().Owner());
        StepSeconds(1.f);
        Press("Follow");
        Drive("pause");
        EXPECT_EQ(Browser::Opened().size(), 1u);
        return ProgressManager::CoinsCount();
    };
    const float coins = follow();
    EXPECT_GT(coins, 0.f);
    EXPECT_EQ(follow(), coins);
}

}  // namespace game
