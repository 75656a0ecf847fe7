/*
 * Runs the level scene by answering events. The start leads to an interrupted cutscene or to a new
 * level, at once or after the splash screen. The end of a level leads through an optional rating
 * request to an end window, and the claim there to whatever comes next. ChooseEndWindow remembers
 * its window type in lastScreenType, which ShowEndWindow opens and the creation of the next level
 * hides again.
 */
#include "core/flow/game_manager.h"

#include "core/audio/audio_manager.h"
#include "core/config/ab_test_controller.h"
#include "core/cutscenes/cutscene_controller.h"
#include "core/level/level_manager.h"
#include "core/progress/progress_manager.h"
#include "core/progress/value_bar_index.h"
#include "core/splash/splash_screen.h"
#include "engine/input/input.h"
#include "interface/endlevel/base_end_level_window.h"
#include "interface/endlevel/bonus_end_window.h"
#include "interface/endlevel/rare_win_window.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(GameManager);

namespace {

constexpr float LEAST_BONUS_COINS = 3.f;

// The cutscene that leads into the saved stage; empty for the first of its branch.
std::string CutsceneIntoSavedState() {
    const std::vector<EvolutionState>& states =
        CustomGenerator::GetBranch(ProgressManager::EvolutionBranchNumber()).states;
    const auto saved = std::ranges::find(states, ProgressManager::EvolutionStateInBranch());
    // The first stage has nothing before it for std::prev to step to, and a saved stage outside
    // the branch is not found at all. Without a cutscene name, BeginPlay falls back to making a
    // level.
    if (saved == states.begin() || saved == states.end()) return {};
    return EvolutionStateManager::Instance().GetEvoluteCutsceneName(*saved, *std::prev(saved));
}

}  // namespace

void GameManager::OnCreate() {
    Log::SetEnabled(false);
    LevelManager::OnLevelCreated.Add(this, &GameManager::LevelManager_OnLevelCreated);
    LevelManager::OnLevelExit.Add(this, &GameManager::LevelManager_OnLevelExit);
    LevelManager::OnLevelInitialized.Add(this, &GameManager::LevelManager_OnLevelInitialized);
    BaseEndLevelWindow::OnClaimClicked.Add(this, &GameManager::EndLevelWindow_OnClaimClicked);
    SplashScreen::OnSplashEndLoading.Add(this, &GameManager::SplashScreen_OnSplashEndLoading);
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Has to come before BeginPlay, where the branch number picks the cutscene to replay.
    MigrateOldSave();
}

bool GameManager::IsFirstEnter() {
    // Only the presence of the key counts; its value is not read.
    return !CustomPrefs::HasKey(IS_FIRST_ENTER_KEY);
}

// Puts a save that has at least one completed level, but not yet the key, on branch 1 while
// branches are switched off. Writing the key keeps later starts from setting the branch again.
void GameManager::MigrateOldSave() {
    if (!IsFirstEnter() || AbTestController::IsBranchesAvailable()) return;
    if (ProgressManager::LastCompletedGeneratorLevelNumber() < 1) return;
    ProgressManager::SetEvolutionBranchNumber(1);
    CustomPrefs::SetInt(IS_FIRST_ENTER_KEY, 1);
}

void GameManager::OnStart() {
    // Play waits for the splash screen only when a cutscene is due, as that should not run unseen
    // beneath it. A plain level is made right away, while the splash may still be showing.
    isNeedShowCutsceneAfterSplashScreen = SplashScreen::IsLoading() && IsStartCutsceneDue();
    if (!isNeedShowCutsceneAfterSplashScreen) BeginPlay();
}

void GameManager::SplashScreen_OnSplashEndLoading() {
    SplashScreen::OnSplashEndLoading.Remove(this);
    isNeedTackFirstTapEvent = true;
    // Begins play only if OnStart put it off; otherwise the level already exists and would be made
    // a second time. The exchange also clears the flag.
    if (std::exchange(isNeedShowCutsceneAfterSplashScreen, false)) BeginPlay();
}

void GameManager::BeginPlay() {
    if (!TryShowCutsceneOnStart()) RecreateLevel();
}

bool GameManager::IsStartCutsceneDue() {
    return AbTestController::IsNeedShowCutsceneIfCloseTooEarly() && CutsceneController::IsShowingCutsceneOnStart();
}

bool GameManager::TryShowCutsceneOnStart() {
    // The mark is checked first, so without an interrupted cutscene no name is looked up and
    // nothing is loaded.
    return IsStartCutsceneDue() && CutsceneController::Instance().TryShowCutscene(CutsceneIntoSavedState(), true);
}

void GameManager::OnUpdate() {
    deltaTime = Time::Delta();
    smoothDeltaTime = Time::SmoothDelta();
    // The flag is cleared before the rebuild, so a request raised during it is kept for the next
    // frame. IsNeedRevive is cleared after it, and still holds its value while the level is made.
    if (std::exchange(isNeedExitFromLevel, false)) {
        RecreateLevel();
        IsNeedRevive = false;
    }
    // Taps count only from the end of the splash screen, and the flag lets a single one be logged.
    if (isNeedTackFirstTapEvent && Input::WasPointerPressed()) {
        isNeedTackFirstTapEvent = false;
        TutorialLogsManager::LogTutorialEvent(TutorialNames::FIRST_TAP);
    }
}

void GameManager::OnPause(bool isPaused) {
    // A paused app can be ended by the system without a quit, so the time is noted here as well as
    // in OnQuit.
    if (isPaused) SetOfflineTime();
}

void GameManager::SetOfflineTime() {
    ProgressManager::SetApplicationExitTime(Clock::Now());
    // Goes back to false with each new exit time, so the income of this absence counts as not yet
    // picked.
    ProgressManager::SetWasOfflinePicked(false);
}

void GameManager::RecreateLevel() {
    LevelManager::Instance().DestroyAndCreateLevel();
}

void GameManager::RecreateLevelBehindTransition() {
    WindowManager::Instance().PlayTransition(WhileAlive(RecreateLevel));
}

void GameManager::RestartGame() {
    // The windows are closed inside the transition's callback, just before the level is rebuilt,
    // and not at the moment of the call.
    WindowManager::Instance().PlayTransition(WhileAlive([] {
        WindowManager::Instance().HideAllActiveWindows();
        RecreateLevel();
    }));
}

void GameManager::LevelManager_OnLevelCreated(CreatureChunk& chunk) {
    WindowManager& windows = WindowManager::Instance();
    windows.HideValueBar(COINS_BAR_INDEX, false);
    windows.HideValueBar(DNK_BAR_INDEX, false);
    // Only an ordinary game chunk opens with the menu. The answer is worked out now and copied
    // into the callback, because the chunk is a reference that need not outlive this call.
    const bool showsMenu = chunk.GetChunkType() == ChunkType::Game && isNeedShowMenuScreenAfterLevelStarted;
    windows.Hide(lastScreenType, WhileAlive([showsMenu] {
                     if (showsMenu) ShowLevelWindow(WindowType::MenuScreen);
                 }));
}

void GameManager::LevelManager_OnLevelInitialized() const {
    if (isNeedShowMenuScreenAfterLevelStarted) ShowLevelWindow(WindowType::GameScreen);
}

// A level that is built while the scene already fades out will never be played.
void GameManager::ShowLevelWindow(WindowType type) {
    // Existence is asked first, so that Instance() is not called in a scene without a cutscene
    // controller.
    if (CutsceneController::IsInstanceExist() && CutsceneController::Instance().IsChangingScene()) return;
    WindowManager::Instance().ShowWindow(type);
}

void GameManager::LevelManager_OnLevelExit(bool isNeedShowEndWindow, const EndedLevelInfo& ended) {
    // Copied because ShowEndWindow reads it from a later callback, when the reference may no
    // longer be valid.
    currentEndedLevelInfo = ended;
    if (ended.isSuccess) ProgressManager::SetCanShowMergeScreen(true);
    // Chosen before anything is hidden, since this also sets lastScreenType. The info is shared
    // and captured by value, so it lives until the window needs it.
    const EndWindowInfo info = ChooseEndWindow(ended);

    const auto leaveGameScreen = [this, info, isNeedShowEndWindow](bool isWithAd) {
        WindowManager::Instance().Hide(WindowType::GameScreen,
                                       WhileAlive([=, this] { ShowEndWindow(info, isNeedShowEndWindow, isWithAd); }));
    };
    // Below the threshold there is neither a rating request nor an ad: with a threshold of 5, a
    // player with 4 completed levels goes straight on.
    if (ProgressManager::SummaryLastCompletedLevel() < minLevelsForRateUs) return leaveGameScreen(false);
    WindowManager::Instance().ShowRateUs(WhileAlive([this, leaveGameScreen](bool wasShown) {
        // A rating request that was shown takes the place of the ad, so the player does not get
        // both after one level.
        leaveGameScreen(!wasShown && isNeedShowEndAds);
        if (wasShown) OnRateUsShowed.Raise();
    }));
}

bool GameManager::IsRareLevelCompleted() {
    RareStateManager& rareStates = RareStateManager::Instance();
    return AbTestController::IsRareStatesAvailable() && rareStates.IsRareChunksActive() &&
           rareStates.IsCurrentRareLevelCompleted();
}

GameManager::EndWindowInfo GameManager::ChooseEndWindow(const EndedLevelInfo& ended) {
    // The order of the cases matters: a won bonus level is settled before the rare check, so it
    // gets the bonus window even while rare chunks are active. A lost level falls through to the
    // lose window, whatever its chunk type.
    if (ended.isSuccess && ended.chunkType == ChunkType::Bonus) {
        lastScreenType = WindowType::BonusScreen;
        auto info = std::make_shared<BonusEndWindowInfo>();
        // A won bonus level is not shown as worth nothing: 0 coins become 3, while 12 stay 12.
        info->coinsCount = ended.coinsCount > 0.f ? ended.coinsCount : LEAST_BONUS_COINS;
        info->isSuperCreatureWindow = ended.isSuperCreatureBonus;
        return info;
    }
    if (ended.isSuccess && IsRareLevelCompleted()) {
        lastScreenType = WindowType::RareWinScreen;
        auto info = std::make_shared<RareWinWindowInfo>();
        info->evolutionState = RareStateManager::Instance().RareEvolutionState();
        info->dnkCountForCompleteRareState =
            RareStateManager::Instance().GetDnkCountForCompleteRareState(info->evolutionState);
        return info;
    }
    lastScreenType = ended.isSuccess ? WindowType::WinScreen : WindowType::LoseScreen;
    auto info = std::make_shared<EndLevelWindowInfo>();
    info->coinsCount = ended.coinsCount;
    // A lost level keeps its coins, but the DNK fields and the bubble stay at their defaults.
    if (!ended.isSuccess) return info;
    info->addedDnkCount = ended.dnkCount;
    info->dnkAdsMultiplier = ended.dnkAdsMultiplier;
    info->isNeedShowNexStageBubble = true;
    return info;
}

void GameManager::ShowEndWindow(const EndWindowInfo& info, bool isNeedShowEndWindow, bool isWithAd) {
    if (isWithAd && currentEndedLevelInfo.isSuccess) {
        // Hung on the window's own event, so the ad comes once the end window is up. Lost levels
        // show none.
        info->onShowed = [] { QuorKitController::ShowInterstitial(AD_INTERSTITIAL_LEVEL_COMPLETED); };
    }
    WindowManager& windows = WindowManager::Instance();
    // One bar at most is shown, to match the reward; LevelManager_OnLevelCreated hides both again.
    if (currentEndedLevelInfo.chunkType == ChunkType::Bonus) {
        windows.ShowValueBar(COINS_BAR_INDEX);
    } else if (AbTestController::IsDnkLogicActive()) {
        windows.ShowValueBar(DNK_BAR_INDEX);
    }

    if (isNeedShowEndWindow) return windows.ShowWindow(lastScreenType, info);
    // Without a window nobody would raise onShowed, so it is called by hand to keep the ad. The
    // claim cannot come either, and the next level is made directly.
    if (info->onShowed) info->onShowed();
    RecreateLevel();
}

void GameManager::EndLevelWindow_OnClaimClicked(WindowType windowType, float /*coinsCount*/, bool /*isAdsDnkClicked*/) {
    // Only the bonus window skips TransitToNextLevel: its claim leads straight to a new level,
    // with no rare offer, road map or cutscene.
    if (windowType != WindowType::BonusScreen) return TransitToNextLevel();
    AudioManager::Stop(SoundType::Background);
    RecreateLevelBehindTransition();
}

}  // namespace game
