/*
 * Makes tweens and steers them in groups. The makers have TweenPlayer create a record and then
 * fill it in through the handle. Calls by id visit the matching tweens and use the same handle
 * methods as anyone else, so dead ones among them are passed over. Update and FixedUpdate bring in
 * the time, each moving only the tweens set to its kind of step.
 */
#include "engine/tween/tweens.h"

#include "engine/time/time.h"
#include "engine/tween/tween_player.h"

namespace engine {

Tween Tweens::Play(Handle<Object> target, TweenTrack track, float seconds) {
    const Tween tween = TweenPlayer::Get().Create(target, seconds);
    if (TweenState* state = tween.State()) state->settings.track = std::move(track);
    return tween;
}

TweenSequence Tweens::Sequence(Handle<Object> owner) {
    // Starts with no length; each step added later stretches it.
    return TweenSequence(TweenPlayer::Get().Create(owner, 0).Id(owner));
}

Tween Tweens::After(Handle<Object> owner, float seconds, Action action) {
    const Tween tween = TweenPlayer::Get().Create(owner, seconds).Id(owner).IgnoreTimeScale();
    // Placed at the end of a pass rather than of the whole, so that with Loops the action repeats,
    // and onComplete stays free for the caller.
    if (TweenState* state = tween.State()) state->settings.onPassEnd = std::move(action);
    return tween;
}

void Tweens::Kill(Handle<Object> id) {
    TweenPlayer::Get().ForEachWithId(id, [](Tween tween) { tween.Kill(); });
}

void Tweens::Complete(Handle<Object> id, bool withCallbacks) {
    TweenPlayer::Get().ForEachWithId(id, [withCallbacks](Tween tween) { tween.Complete(withCallbacks); });
}

void Tweens::Restart(Handle<Object> id) {
    TweenPlayer::Get().ForEachWithId(id, [](Tween tween) { tween.Restart(); });
}

void Tweens::Pause(Handle<Object> id) {
    TweenPlayer::Get().ForEachWithId(id, [](Tween tween) { tween.Pause(); });
}

void Tweens::Resume(Handle<Object> id) {
    TweenPlayer::Get().ForEachWithId(id, [](Tween tween) { tween.Resume(); });
}

bool Tweens::IsRunning(Handle<Object> id) {
    bool isRunning = false;
    TweenPlayer::Get().ForEachWithId(id, [&](Tween tween) { isRunning |= tween.IsRunning(); });
    return isRunning;
}

bool Tweens::Exists(Handle<Object> id) {
    bool exists = false;
    // A visited record may be dead but not yet recycled, so being found does not prove that it
    // exists.
    TweenPlayer::Get().ForEachWithId(id, [&](Tween tween) { exists |= tween.Exists(); });
    return exists;
}

int Tweens::Count() {
    return TweenPlayer::Get().Count();
}

void Tweens::Update() {
    TweenPlayer::Get().Update(false, Time::Delta(), Time::UnscaledDelta());
}

void Tweens::FixedUpdate() {
    const float step = Time::FixedDelta();
    // The step's length in unscaled time: at scale 0.5, a step of 0.02 stands for 0.04 seconds.
    // The check avoids dividing by 0.
    TweenPlayer::Get().Update(true, step, Time::Scale() > 0 ? step / Time::Scale() : step);
}

}  // namespace engine
