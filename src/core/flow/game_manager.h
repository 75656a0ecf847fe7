#pragma once

#include "core/game.h"
#include "core/level/ended_level_info.h"
#include "core/singletons/singleton.h"

namespace game {

class CreatureChunk;
enum class WindowType;
struct EndLevelWindowInfo;
struct RareStateInfo;

// Drives the level scene: makes the first level, chooses the window that ends a level, and decides what follows it.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int CALL_ORDER = -200;  // the frame times are ready before anyone reads them
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr std::string_view IS_FIRST_ENTER_KEY = "is_first_enter";

    static inline Event<> OnRateUsShowed;
    static inline Global<bool> IsNeedRevive;

    // This frame's times, in seconds. In a scene without a game manager they are the engine's.
    static float DeltaTime() { return IsInstanceExist() ? *deltaTime : Time::Delta(); }
    static float SmoothDeltaTime() { return IsInstanceExist() ? *smoothDeltaTime : Time::SmoothDelta(); }

    static bool IsFirstEnter();
    // Notes the moment of leaving, for the offline income.
    static void SetOfflineTime();

    // What follows a won level whose reward has been claimed.
    void TransitToNextLevel();
    void RestartGame();
    // Replays a cutscene that was cut short by closing the game. True when one is being loaded.
    bool TryShowCutsceneOnStart();
    // Offers a rare state that the player can now afford, once. True when the offer is shown; `closeCallback` then
    // runs after its last window, with whether a rare chunk was started.
    bool TryShowBuyNewRareLevelPopup(std::function<void(bool)> closeCallback);
    void StartPlayRareLevels(const RareStateInfo& info);
    void ShowBranchEvolveWindow(Action closeCallback, bool isNeedOnlyContinue, bool continueForAd);

    // Set it to have the level made anew in the next frame.
    bool isNeedExitFromLevel = false;

private:
    using EndWindowInfo = std::shared_ptr<EndLevelWindowInfo>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override { SetOfflineTime(); }

    void SplashScreen_OnSplashEndLoading();
    void LevelManager_OnLevelCreated(CreatureChunk& chunk);
    void LevelManager_OnLevelInitialized() const;
    void LevelManager_OnLevelExit(bool isNeedShowEndWindow, const EndedLevelInfo& ended);
    void EndLevelWindow_OnClaimClicked(WindowType windowType, float coinsCount, bool isAdsDnkClicked);

    static void MigrateOldSave();
    static bool IsStartCutsceneDue();
    void BeginPlay();
    static void RecreateLevel();
    void RecreateLevelBehindTransition();

    static void ShowLevelWindow(WindowType type);
    static bool IsRareLevelCompleted();
    EndWindowInfo ChooseEndWindow(const EndedLevelInfo& ended);
    void ShowEndWindow(const EndWindowInfo& info, bool isNeedShowEndWindow, bool isWithAd);

    static std::optional<RareStateInfo> DueRareOffer();
    void LeaveRareLevels();
    void ContinueStage();
    void FinishStage();
    void ShowBranches();
    void Evolve();
    void ShowBoughtRareState(const RareStateInfo& info, const std::function<void(bool)>& closeCallback);

    static inline Global<float> deltaTime;
    static inline Global<float> smoothDeltaTime;

    int minLevelsForRateUs = 0;
    bool isNeedShowEndAds = true;
    bool isNeedShowMenuScreenAfterLevelStarted = true;

    WindowType lastScreenType{};
    EndedLevelInfo currentEndedLevelInfo;
    bool isNeedTackFirstTapEvent = false;
    bool isNeedShowCutsceneAfterSplashScreen = false;

    AUTHORED(GameManager, Component, minLevelsForRateUs, isNeedShowEndAds, isNeedShowMenuScreenAfterLevelStarted);
};

}  // namespace game
