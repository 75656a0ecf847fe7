/*
 * Registers the samples that picture the level scene: its menu, the HUD during play with extra
 * parts switched on, and the windows that interrupt or end a level. WindowSample::Stage runs a
 * sample's action one second after booting the scene, so the actions can rely on the scene's
 * objects being there. HUD samples go through StartPlaying and work on the GameWindow it returns.
 * Most end windows go through OpenInsteadOfTheHud, which fills an info object and shows the window
 * by itself. The actions change the game's singletons and stored progress, not just what is drawn.
 */
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/modes/missions/mission_manager.h"
#include "core/progress/progress_manager.h"
#include "engine/input/screen.h"
#include "engine/ui/ui.h"
#include "harness/gallery/window_sample.h"
#include "interface/endlevel/base_revive_window.h"
#include "interface/endlevel/end_level_window_info.h"
#include "interface/hud/game/bonus_level_ui_controller.h"
#include "interface/hud/game/game_window.h"
#include "interface/hud/game/key_bar.h"
#include "interface/hud/game/object_aim_popup.h"
#include "interface/hud/game/skip_button.h"
#include "interface/windows/window_manager.h"
#include "publisher/config/remote_config_manager.h"
#include "world/keys/chest_key_spawner.h"

namespace harness {

namespace {

// The GameWindow is looked up in the loaded scenes, so this can be called only after the scene has
// booted.
GameWindow& StartPlaying() {
    LevelManager::Instance().level->StartLevel(true, false);
    WindowManager::Instance().Hide(WindowType::MenuScreen);
    return *Handle(Scenes::FindFirst<GameWindow>());
}

// Starts the level as well, because the parent comes from StartPlaying. An action that uses this
// needs no StartPlaying call of its own.
template <class Part>
Part& AddToGameWindow(std::string_view path) {
    return Instantiate(*Handle(Resources::Load<Part>(path)), &StartPlaying().Owner());
}

void ShowWholeHud() {
    GameWindow& window = StartPlaying();
    LevelManager::Instance().level->UpdateScore(4);
    window.MoveEnemyPointer(ZERO, {-300.f, 0.f, 20.f}, nullptr, nullptr, true);
    // Raised by hand, so that the subscribers react without the spawner having to run.
    ChestKeySpawner::OnKeyPickUp.Raise();
    ChestKeySpawner::OnFlightToBar.Raise();
    const Mission mission{.sprite = Resources::Load<Sprite>("portraits/fish"),
                          .descriptionKey = "mission_eat_seahorse"};
    MissionManager::OnNeedShowUi.Raise(mission.GetView(Mission::ViewModel::State::Incomplete), mission);
    WindowManager::Instance().ShowValueBar(COINS_BAR_INDEX);
    // The flight point is 65% of the screen size on both axes, which is (650, 1300) on a screen of
    // 1000 by 2000.
    WindowManager::Instance().Start3DValueAnimation(0.f, 1.f, WindowManager::GetChestValueBarIndex(RewardType::Chest3),
                                                    WindowManager::FlightPoint(Screen::Size() * 0.65f), 1.6f);
    AddToGameWindow<SkipButton>("hud/skip_button").Show();
}

void ShowAimPopup() {
    auto& popup = AddToGameWindow<ObjectAimPopup>("hud/aim_popup");
    popup.SetUp(Resources::Load<Sprite>("icons/egg"), false, false, "");
    popup.Show();
}

void ShowBonusOverlay() {
    auto& overlay = AddToGameWindow<BonusLevelUIController>("hud/bonus_overlay");
    // AddToGameWindow made the overlay a child of the game window's object, so both paths here
    // start at that object. The names must match the hierarchy exactly, the suffix included.
    overlay.Owner().Parent()->Find("Safe/progress_bar(Clone)")->SetActive(false);
    overlay.Init(*overlay.Owner().Parent()->Find("Joystick"));
    overlay.Show();
}

// Each run of the action makes a new Info, lets fill set it, and only then hides the active
// windows and shows the new one. The type and the function are captured by value, because the
// action is built with the table during static initialisation and runs long after this call has
// returned.
template <class Info>
Action OpenInsteadOfTheHud(WindowType type, std::function<void(Info&)> fill) {
    return [=] {
        const auto info = std::make_shared<Info>();
        fill(*info);
        WindowManager::Instance().HideAllActiveWindows();
        WindowManager::Instance().ShowWindow(type, info);
    };
}

// The values are stored when the action runs, not when the table is built: OpenWin(60) writes 60
// as the last completed level just before the window is shown, so the window already finds it.
Action OpenWin(int wonLevels, bool hasPriceBubble = true) {
    return OpenInsteadOfTheHud<EndLevelWindowInfo>(WindowType::WinScreen, [=](auto& info) {
        ProgressManager::SetSummaryLastCompletedLevel(wonLevels);
        ProgressManager::SetCoinsCount(1250.f);
        ProgressManager::SetDnkCount(48);
        WindowManager::Instance().ShowValueBar(DNK_BAR_INDEX);
        info.coinsCount = 120.f;
        info.addedDnkCount = 8;
        info.dnkAdsMultiplier = 3;
        info.isNeedShowNexStageBubble = hasPriceBubble;
    });
}

// Without the roulette and the rare states, the window has its own coin buttons and names the next stage's price.
Action OpenPlainWin(bool hasPriceBubble) {
    // Changes a copy of the current config and hands it back as JSON, the form ConfigInitialized
    // takes. This has to come before open(), so that the window is shown under the new settings.
    return [open = OpenWin(7, hasPriceBubble)] {
        RemoteConfig config = RemoteConfigManager::Instance().Config();
        config.game_settings.is_coin_roulette_available = 0;
        config.game_settings.is_rare_states_available = 0;
        RemoteConfigManager::Instance().ConfigInitialized(ToJson(config));
        open();
    };
}

void FillBonusEnd(BonusEndWindowInfo& info) {
    WindowManager::Instance().ShowValueBar(COINS_BAR_INDEX);
    info.coinsCount = 40.f;
}

void FillRareWin(RareWinWindowInfo& info) {
    info.evolutionState = EvolutionState::Dragon;
    info.dnkCountForCompleteRareState = 50;
}

// The values follow the order of WindowSample's fields: name, scene, open, prepare, seconds. An
// empty prepare is written out only where a wait other than the default 2 seconds follows it, such
// as the 0.2 seconds that picture the fade-out early. Building the table only makes closures;
// nothing here may touch the game yet, since it runs before the game starts.
const WindowSamples LEVEL_SAMPLES{
    {"level_menu", "SampleScene", {}},
    {"level_hud", "SampleScene", ShowWholeHud},
    {"level_aim", "SampleScene", ShowAimPopup},
    {"level_bonus", "SampleScene", ShowBonusOverlay, {}, 1.f},
    {"level_death", "SampleScene", [] { WindowManager::Instance().ShowWindow(WindowType::DeathScreen); }, {}, 0.8f},
    {"level_fade_out",
     "SampleScene",
     [] { WindowManager::Instance().ShowWindow(WindowType::FadeOutScreen); },
     {},
     0.2f},
    {"level_win_first", "SampleScene", OpenWin(1)},
    {"level_win", "SampleScene", OpenWin(7)},
    {"level_win_gift", "SampleScene", OpenWin(60)},
    {"level_win_price_bubble", "SampleScene", OpenPlainWin(true)},
    {"level_win_price_block", "SampleScene", OpenPlainWin(false)},
    {"level_bonus_end", "SampleScene", OpenInsteadOfTheHud<BonusEndWindowInfo>(WindowType::BonusScreen, FillBonusEnd)},
    {"level_rare_win", "SampleScene", OpenInsteadOfTheHud<RareWinWindowInfo>(WindowType::RareWinScreen, FillRareWin)},
    {"level_lose", "SampleScene", OpenInsteadOfTheHud<EndLevelWindowInfo>(WindowType::LoseScreen, [](auto&) {})},
    {"level_revive",
     "SampleScene",
     OpenInsteadOfTheHud<ReviveWindowInfo>(WindowType::ReviveScreen, [](auto& info) { info.percent = 0.72f; }),
     {},
     2.6f},
};

}  // namespace

}  // namespace harness
