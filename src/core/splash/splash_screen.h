#pragma once

#include "core/game.h"

namespace engine {
class Canvas;
class CanvasGroup;
class EventSystem;
class UiImage;
}  // namespace engine

namespace game {

// Covers the start. It loads the level scene behind itself, and fades once that is there, the publisher's services
// are ready and its bar has run.
class SplashScreen : public Component {
public:
    static inline Event<> OnSplashEndLoading;  // the level scene is now the active one, and the fade begins
    static inline Event<> OnGameSceneLoad;     // the splash is gone

    // Whether OnSplashEndLoading is still to come.
    static bool IsLoading() { return static_cast<bool>(loadingSplash); }

    void Validate(Faults& faults) const override;

private:
    void OnStart() override;
    void StartLoading();
    Routine WaitQuorKit();
    Routine LoadScenes();
    Routine WaitToSendTutorialEvent();
    Routine HideCanvas();
    void Vanish();

    static inline Handle<SplashScreen> loadingSplash;

    float delayBeforeLoad = 1.f;  // seconds
    float minLoadTime = 2.f;
    Handle<Canvas> canvas;
    Handle<CanvasGroup> group;
    Handle<UiImage> progressImage;
    Handle<EventSystem> eventSystem;  // may be none
    bool isNeedLoadSceneAfterQuorKit = false;

    bool scenesLoaded = false;
    bool isEnded = false;
    bool isFirstLoading = false;

    AUTHORED(SplashScreen, Component, delayBeforeLoad, minLoadTime, canvas, group, progressImage, eventSystem,
             isNeedLoadSceneAfterQuorKit);
};

}  // namespace game
