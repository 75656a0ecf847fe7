/*
 * Watches the playing timeline each frame and clears the saved mark of an unfinished cutscene once
 * playback has ended. The timeline's stop event then asks for the merge scene behind a fade. A
 * forced end does both steps by hand, through the same two methods.
 */
#include "core/cutscenes/timeline_manager.h"

#include "core/cutscenes/cutscene_controller.h"
#include "engine/animation/timeline_player.h"

namespace game {

REGISTER(TimelineManager);

namespace {

constexpr double LEAST_SEEN_TIME = 0.1;

}  // namespace

void TimelineManager::Validate(Faults& faults) const {
    faults.Require(director && director->Duration() > LEAST_SEEN_TIME,
                   "a cutscene needs a timeline of more than 0.1 s");
}

void TimelineManager::OnCreate() {
    director->OnStopped.Add(this, &TimelineManager::Director_OnStopped);
}

void TimelineManager::OnUpdate() {
    if (!detectTimeLineEnd) return;
    directorTime = std::max(directorTime, director->GetTime());
    // A timeline that has not begun is not playing either, so some progress is asked for before a
    // standstill counts as the end.
    if (directorTime >= LEAST_SEEN_TIME && !director->IsPlaying()) MarkAsSeen();
}

void TimelineManager::ForceEndCutscene() {
    MarkAsSeen();
    Director_OnStopped();
}

void TimelineManager::MarkAsSeen() {
    detectTimeLineEnd = false;
    CutsceneController::SetIsShowingCutsceneOnStart(false);
}

void TimelineManager::Director_OnStopped() {
    // Unsubscribes first: OpenSceneAfterFade is given this timeline and stops it under the fade,
    // which would otherwise call this handler again.
    director->OnStopped.Remove(this);
    CutsceneController::Instance().OpenSceneAfterFade(CutsceneController::MAIN_SCENE_NAME, director);
}

}  // namespace game
