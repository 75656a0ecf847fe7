/*
 * Runs the start-up as routines side by side that meet through flags. After a delay, StartLoading
 * launches the scene load, the progress bar, the first-run report and HideCanvas. HideCanvas waits
 * for the scene, the bar and the publisher kit, then activates the level scene, announces the end
 * of loading and fades. Vanish gives input back when the fade completes.
 */
#include "core/splash/splash_screen.h"

#include "core/flow/game_manager.h"
#include "core/progress/custom_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "interface/windows/touch_manager.h"
#include "publisher/sdk/quor_kit.h"

namespace game {

REGISTER(SplashScreen);

namespace {

constexpr int GAME_SCENE_INDEX = 1;
constexpr float FULLEST_BAR = 0.96f;
constexpr float FADE_TIME = 0.5f;

constexpr auto IS_FIRST_LOADING = "is_first_loading";
constexpr auto TUTORIAL_NAME = "tutorial_name";
constexpr auto START_LOADING = "start_loading";
constexpr auto FINISH_LOADING = "finish_loading";

bool IsPublisherReady() {
    return QuorKit::isInitialized();
}

}  // namespace

void SplashScreen::Validate(Faults& faults) const {
    faults.Require(canvas && group && progressImage, "the splash needs its canvas, group and progress image");
}

void SplashScreen::OnStart() {
    loadingSplash = this;
    Time::SetTargetFrameRate(GameManager::TARGET_FRAME_RATE);
    progressImage->SetFillAmount(0.f);
    isFirstLoading = !CustomPrefs::HasKey(IS_FIRST_LOADING);
    Tweens::After(this, delayBeforeLoad, [this] { StartLoading(); });
}

void SplashScreen::StartLoading() {
    StartRoutine(HideCanvas());
    StartRoutine(WaitToSendTutorialEvent());
    // With the flag set, the load itself waits for the kit; otherwise it starts at once and only
    // the hiding waits.
    StartRoutine(isNeedLoadSceneAfterQuorKit ? WaitQuorKit() : LoadScenes());
    // The bar's tween sets isEnded, so the splash stays for at least minLoadTime even if the scene
    // loads sooner.
    UiTweens::Fill(*progressImage, FULLEST_BAR, minLoadTime).Id(this).OnComplete([this] { isEnded = true; });
}

Routine SplashScreen::WaitQuorKit() {
    while (!IsPublisherReady()) co_await NextFrame{};
    co_await LoadScenes();
}

Routine SplashScreen::LoadScenes() {
    const SceneLoad load = Scenes::Load(GAME_SCENE_INDEX, LoadMode::Additive);
    co_await load;
    scenesLoaded = true;
    TouchManager::DisableInput(this);
}

Routine SplashScreen::WaitToSendTutorialEvent() {
    while (!IsPublisherReady()) co_await NextFrame{};
    if (isFirstLoading) QuorKit::trackTutorialStep(TUTORIAL_NAME, START_LOADING);
}

Routine SplashScreen::HideCanvas() {
    while (!scenesLoaded || !isEnded || !IsPublisherReady()) co_await NextFrame{};
    if (isFirstLoading) {
        QuorKit::trackTutorialStep(TUTORIAL_NAME, FINISH_LOADING);
        // Only the presence of the key is tested in OnStart, so a stored 0 still marks the first
        // loading as done.
        CustomPrefs::SetInt(IS_FIRST_LOADING, 0);
    }
    Scenes::SetActive(*Handle(Scenes::Find(GAME_SCENE_INDEX)));
    // Emptied before the event, so that a listener that asks IsLoading gets false.
    loadingSplash.Reset();
    OnSplashEndLoading.Raise();
    UiTweens::Fade(*group, 0.f, FADE_TIME).Id(this).OnComplete([this] { Vanish(); });
}

void SplashScreen::Vanish() {
    DestroyOwner(eventSystem);
    canvas->Owner().SetActive(false);
    OnGameSceneLoad.Raise();
    TouchManager::EnableInput(this);
    QuorKit::trackApplicationLoaded();
}

}  // namespace game
