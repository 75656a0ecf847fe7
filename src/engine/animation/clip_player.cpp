/*
 * Plays one clip at a time from a named set and writes its pose after the frame's updates. Play
 * only selects the clip and resets the progress; OnLateUpdate moves it on, poses and then sends
 * the events passed on the way.
 */
#include "engine/animation/clip_player.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

REGISTER(ClipPlayer);

// An unknown name leaves the present clip playing. The pointer to the map entry supplies both name
// and clip.
bool ClipPlayer::Play(std::string_view name) {
    if (!FindClip(name)) return false;
    if (!IsPlaying(name)) plays = 0.f;
    playing = &*clips.find(name);
    return true;
}

bool ClipPlayer::Play() {
    return Play(defaultClip.empty() && clips.size() == 1 ? clips.begin()->first : defaultClip);
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second.Get();
}

bool ClipPlayer::SetClipSpeed(std::string_view name, float speed) {
    if (!FindClip(name)) return false;
    speeds[std::string(name)] = speed;
    return true;
}

void ClipPlayer::Validate(Faults& faults) const {
    const bool needsDefault = !defaultClip.empty() || (playOnEnable && clips.size() != 1);
    faults.Require(!needsDefault || FindClip(defaultClip), "defaultClip must name one of the clips");
}

void ClipPlayer::OnCreate() {
    if (!model) model = Owner().GetComponent<ModelRenderer>();
    for (const auto& [name, clip] : clips) {
        if (clip) mixer.BindObjects(*clip, Owner());
    }
}

// A clip that was paused by switching off is still set, so it resumes instead of restarting.
void ClipPlayer::OnEnable() {
    if (playOnEnable && !playing) Play();
}

void ClipPlayer::OnLateUpdate() {
    if (!playing) return;
    const AnimationClip& clip = *playing->second;
    const auto speed = speeds.find(playing->first);
    const float fromPlays = plays;
    // Progress counts in plays: 0.1 s at speed 2 adds 0.1 to a clip of 2 s. Negative speeds hold
    // it still.
    plays += Time::Delta() * (speed == speeds.end() ? 1.f : std::max(speed->second, 0.f)) / clip.Length();
    if (plays >= 1.f && !clip.IsLooping()) Stop();

    mixer.BindModel(model);
    // A clip that has just ended is posed even if nobody sees it, since no later frame would write
    // its last pose.
    if (!playing || mixer.IsWorthPosing()) {
        mixer.Begin();
        mixer.Add(clip, plays);
        mixer.Apply();
    }
    // Events go last because a listener may start another clip, which would change the progress
    // used for the pose.
    clip.SendEvents(Owner(), fromPlays, plays);
}

}  // namespace engine
