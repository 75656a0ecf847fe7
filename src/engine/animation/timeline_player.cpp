/*
 * Steps a timeline's clock once a frame while it plays, and from that clock performs cues, poses
 * objects and sends the clip's events. Play, Pause and Stop set the status, SetTime moves the
 * clock and rewinds the cue index, and OnLateUpdate does the work. nextCue marks the first cue not
 * yet performed, which works only while the cues are sorted by time.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

REGISTER(TimelinePlayer);

void TimelinePlayer::Play() {
    if (time >= Duration()) SetTime(0.0);
    status = Status::Playing;
}

void TimelinePlayer::Pause() {
    if (IsPlaying()) status = Status::Paused;
}

void TimelinePlayer::Stop() {
    // The status changes before the event, so a handler that calls Play is not overruled, and a
    // second Stop raises nothing.
    if (std::exchange(status, Status::Stopped) != Status::Stopped) OnStopped.Raise(*this);
}

void TimelinePlayer::SetTime(double seconds) {
    time = Clamp(seconds, 0.0, Duration());
    nextCue = 0;
}

void TimelinePlayer::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(clip), "a timeline needs a clip, if only for its length");
    faults.Require(std::ranges::is_sorted(cues, {}, &Cue::time), "cues must be in the order of their times");
    for (const Cue& cue : cues)
        faults.Require(cue.target && cue.time <= Duration(), "a cue needs a target and a time within the clip");
}

void TimelinePlayer::OnCreate() {
    if (clip) mixer.BindObjects(*clip, Owner());
    if (playOnCreate) status = Status::Playing;
}

void TimelinePlayer::OnLateUpdate() {
    if (!IsPlaying()) return;
    if (!clip) return Stop();
    const auto fromPlays = static_cast<float>(time / Duration());
    time += Time::Delta();
    const auto toPlays = static_cast<float>(time / Duration());
    PerformCuesUpTo(time);
    if (time >= Duration()) {
        // With a length of 4 seconds, 4.1 wraps to 0.1 once the last cues have been performed;
        // cues from 0 to 0.1 follow in the next frame.
        time = clip->IsLooping() ? std::fmod(time, Duration()) : Duration();
        if (clip->IsLooping()) nextCue = 0;
    }

    mixer.Begin();
    mixer.Add(*clip, toPlays);
    mixer.Apply();
    clip->SendEvents(Owner(), fromPlays, toPlays);
    // Comes last so that the final pose and events go out before OnStopped. A wrapped time is
    // below the duration, so a loop goes on.
    if (time >= Duration()) Stop();
}

void TimelinePlayer::PerformCuesUpTo(double seconds) {
    while (nextCue < cues.size() && cues[nextCue].time <= seconds) cues[nextCue++].Perform();
}

void TimelinePlayer::Cue::Perform() const {
    if (!target) return;
    if (active) target->SetActive(*active);
    Animator* animator = target->GetComponentInChildren<Animator>(Include::Inactive);
    if (!animator) return;
    for (const auto& [name, value] : parameters) animator->SetFloat(name, value);
    animator->FadeTo(state);
}

}  // namespace engine
