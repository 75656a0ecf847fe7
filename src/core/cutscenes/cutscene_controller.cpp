/*
 * Changes to cutscene scenes, either at once on top of the main scene or after a fade-out that
 * replaces the loaded scenes. Both ways store the scene's name and end in LoadSceneRoutine. A
 * fade-out change can also be postponed and resumed later.
 */
#include "core/cutscenes/cutscene_controller.h"

#include "core/audio/audio_manager.h"
#include "core/config/ab_test_controller.h"
#include "engine/animation/timeline_player.h"
#include "interface/hud/fades/fade_in_window.h"
#include "interface/hud/fades/fade_out_window.h"
#include "interface/windows/window_manager.h"

namespace game {

REGISTER(CutsceneController);

void CutsceneController::OnCreate() {
    // An extra copy, as when its scene loads again, removes itself.
    if (&Instance() != this) return Destroy(Owner());
    Scenes::KeepAcrossLoads(Owner());
}

bool CutsceneController::TryShowCutscene(std::string_view cutSceneName, bool isImmediately) {
    AudioManager::Stop(SoundType::Background);
    const bool exists = !cutSceneName.empty() && Scenes::Exists(cutSceneName);
    SetIsShowingCutsceneOnStart(exists);

    if (isImmediately) {
        if (!exists) return false;
        futureCutsceneName = cutSceneName;
        StartRoutine(LoadSceneRoutine(LoadMode::Additive));
        return true;
    }
    if (exists && AbTestController::IsNeedShowCutscenesBetweenCompletedStates()) {
        OpenSceneAfterFade(cutSceneName);
        return true;
    }
    // Without a cutscene a plain transition plays, and false tells the caller that no scene change
    // follows.
    WindowManager::Instance().PlayTransition([] {});
    return false;
}

void CutsceneController::OpenSceneAfterFade(std::string_view name, TimelinePlayer* timeline) {
    // A request during a running change is dropped, not queued.
    if (isCutsceneShowing) return;
    // One postponement holds back one request; its timeline isn't kept.
    if (std::exchange(isPostponing, false)) {
        postponedSceneName = name;
        return;
    }
    futureCutsceneName = name;
    postponedSceneName.clear();
    // Set before the window is shown, since the check below relies on the load having cleared it
    // if the fade completed at once.
    isCutsceneShowing = true;
    director = timeline;
    FadeOutWindow::OnTransitionComplete.Add(this, &CutsceneController::FadeOutWindow_OnTransitionComplete);
    WindowManager& windows = WindowManager::Instance();
    windows.HideAllActiveWindows();
    windows.ShowWindow(WindowType::FadeOutScreen);
    // A scene without a fade would keep every later change waiting; it changes at once instead.
    if (isCutsceneShowing && !windows.IsWindowActive(WindowType::FadeOutScreen)) FadeOutWindow_OnTransitionComplete();
}

void CutsceneController::ResumeSceneChange() {
    // Cleared first, or the call below would postpone the scene again.
    isPostponing = false;
    if (!postponedSceneName.empty()) OpenSceneAfterFade(std::exchange(postponedSceneName, {}));
}

void CutsceneController::FadeOutWindow_OnTransitionComplete() {
    if (TimelinePlayer* timeline = std::exchange(director, nullptr)) timeline->Stop();
    // Placed under this object, which is kept across loads, so it outlasts the old scene.
    if (fadeInCanvasTemplate) Instantiate(*fadeInCanvasTemplate, &Owner());
    StartRoutine(LoadSceneRoutine(LoadMode::Single));
}

Routine CutsceneController::LoadSceneRoutine(LoadMode mode) {
    OnCutsceneStart.Raise();
    // Later fade-outs must not load this scene again.
    FadeOutWindow::OnTransitionComplete.Remove(this);
    // Copied, as the member may change while the load is awaited.
    const std::string name = futureCutsceneName;
    const SceneLoad load = Scenes::Load(name, mode);
    isCutsceneShowing = false;
    if (mode == LoadMode::Single) co_return;

    co_await load;
    // The cutscene becomes active before the main scene is unloaded.
    if (Scene* cutscene = Scenes::Find(name)) Scenes::SetActive(*cutscene);
    Scenes::Unload(MAIN_SCENE_NAME);
}

}  // namespace game
