#pragma once

#include "core/game.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"

namespace engine {
class TimelinePlayer;
}

namespace game {

class FadeInWindow;

// Shows cutscenes, and is the game's one way to change scenes behind a fade. The first one outlives every scene.
class CutsceneController : public Singleton<CutsceneController> {
public:
    static constexpr std::string_view MAIN_SCENE_NAME = "MergeScene";

    static inline Event<> OnCutsceneStart;  // right before any scene is loaded

    // The saved mark of a cutscene that was begun and not seen through.
    static bool IsShowingCutsceneOnStart() { return TRYING_TO_SHOW_CUTSCENE.Get(); }
    static void SetIsShowingCutsceneOnStart(bool isPending) { TRYING_TO_SHOW_CUTSCENE.Set(isPending); }

    // True when the cutscene is being loaded. A name that is no scene counts as empty.
    bool TryShowCutscene(std::string_view cutSceneName, bool isImmediately);
    // The first request wins until its scene is loading. `timeline` is stopped once the screen is covered.
    void OpenSceneAfterFade(std::string_view name, TimelinePlayer* timeline = nullptr);

    // Keeps the next OpenSceneAfterFade waiting, so that windows can still be shown first. It goes ahead when it is
    // resumed; a further request takes its place at once.
    void PostponeNextSceneChange() { isPostponing = true; }
    void ResumeSceneChange();

    bool IsChangingScene() const { return isCutsceneShowing; }

private:
    static constexpr StoredFlag TRYING_TO_SHOW_CUTSCENE{"try_show_cutscene"};

    void OnCreate() override;
    void FadeOutWindow_OnTransitionComplete();
    Routine LoadSceneRoutine(LoadMode mode);

    Handle<FadeInWindow> fadeInCanvasTemplate;

    std::string futureCutsceneName;
    std::string postponedSceneName;
    bool isPostponing = false;
    bool isCutsceneShowing = false;
    Handle<TimelinePlayer> director;

    AUTHORED(CutsceneController, Component, fadeInCanvasTemplate);
};

}  // namespace game
