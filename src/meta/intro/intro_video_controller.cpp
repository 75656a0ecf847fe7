/*
 * Plays a video and then leaves for the next scene. The video's end, a playback error and the skip
 * button of the window opened in OnStart all lead to CompleteIntro, which clears the intro flag
 * and picks the scene. Meanwhile OnUpdate pauses and resumes the video around the publisher's
 * popups.
 */
#include "meta/intro/intro_video_controller.h"

#include "core/config/ab_test_controller.h"
#include "core/cutscenes/cutscene_controller.h"
#include "core/progress/progress_manager.h"
#include "engine/video/video_player.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "publisher/sdk/quor_kit_ui.h"

namespace game {

REGISTER(IntroVideoController);

void IntroVideoController::CompleteIntro() {
    // Cleared before the scene changes, because MergeSceneRouting::Route would otherwise send the
    // player back to the intro.
    ProgressManager::SetCanShowIntroScreen(false);
    CutsceneController::Instance().OpenSceneAfterFade(AbTestController::ShouldShowDnaScene() ? DNA_SCENE_NAME
                                                                                             : MERGE_SCENE_NAME);
}

void IntroVideoController::OnCreate() {
    videoPlayer->OnEnded.Add(this, &IntroVideoController::VideoPlayer_OnLoopPointReached);
    // A device that cannot play the cartoon goes on without it.
    videoPlayer->OnError.Add(this, &IntroVideoController::CompleteIntro);
}

void IntroVideoController::OnStart() {
    WindowManager::Instance().ShowWindow(WindowType::IntroWindow);
}

void IntroVideoController::OnUpdate() {
    const QuorKitUI* publisherCanvas = QuorKitUI::Instance();
    if (!publisherCanvas) return;
    if (publisherCanvas->IsPopupShowed()) {
        // Polled on each update, so both branches first ask for the player's state: Pause and Play
        // are called on a change, not repeatedly.
        if (videoPlayer->IsPlaying()) videoPlayer->Pause();
    } else if (videoPlayer->IsPaused()) {
        videoPlayer->Play();
    }
}

}  // namespace game
