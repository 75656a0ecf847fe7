/*
 * Turns calls on a small handle into changes of the record behind it. Each call looks the record
 * up anew through State, so on a tween that has ended or lost its objects it falls through and
 * does nothing. Settings are written straight into the record, while killing, completing and
 * rewinding go through TweenPlayer, which also has steps and callbacks to look after. A sequence
 * is a tween whose duration grows as steps are added.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_player.h"

namespace engine {

TweenState* Tween::State() const {
    return TweenPlayer::Get().Find(*this);
}

Tween Tween::Ease(Easing easing) const {
    if (TweenState* state = State()) {
        state->settings.easing = easing;
        // Lets the easing set last win over an earlier curve.
        state->settings.usesCurve = false;
    }
    return *this;
}

Tween Tween::Ease(const Curve& curve) const {
    if (TweenState* state = State()) {
        state->curve = curve;
        state->settings.usesCurve = true;
    }
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (TweenState* state = State()) state->settings.delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::Loops(int passes, LoopType type) const {
    if (TweenState* state = State()) {
        // A count of 0 becomes 1, and every negative count means endless.
        state->settings.passes = passes < 0 ? ENDLESS : std::max(1, passes);
        state->settings.loopType = type;
    }
    return *this;
}

Tween Tween::Id(Handle<Object> id) const {
    // A null id must not bind, or it would look like a destroyed object and end the tween.
    if (TweenState* state = State()) state->settings.id = {id, static_cast<bool>(id)};
    return *this;
}

Tween Tween::OutliveId() const {
    if (TweenState* state = State()) state->settings.outlivesId = true;
    return *this;
}

Tween Tween::BindTo(Handle<Object> object) const {
    // Binds even when `object` is null, which counts as destroyed and ends the tween.
    if (TweenState* state = State()) state->settings.bound = {object, true};
    return *this;
}

Tween Tween::IgnoreTimeScale(bool ignore) const {
    if (TweenState* state = State()) state->settings.ignoresTimeScale = ignore;
    return *this;
}

Tween Tween::TimeScale(float scale) const {
    if (TweenState* state = State()) state->settings.timeScale = std::max(0.f, scale);
    return *this;
}

Tween Tween::OnPhysicsSteps() const {
    if (TweenState* state = State()) state->settings.runsOnPhysicsSteps = true;
    return *this;
}

Tween Tween::Keep() const {
    if (TweenState* state = State()) state->settings.isKept = true;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (TweenState* state = State()) state->settings.onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (TweenState* state = State()) state->settings.onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (TweenState* state = State()) state->settings.onComplete = std::move(action);
    return *this;
}

void Tween::Kill() const {
    if (TweenState* state = State()) TweenPlayer::Get().Kill(*state);
}

void Tween::Complete(bool withCallbacks) const {
    if (TweenState* state = State()) TweenPlayer::Get().Complete(*state, withCallbacks);
}

void Tween::Restart() const {
    if (TweenState* state = State()) TweenPlayer::Get().Rewind(*state);
}

Tween Tween::Rewind() const {
    // Restart clears a pause along with the rest of the progress, so the new pause has to come
    // after it.
    Restart();
    return Pause();
}

Tween Tween::Pause() const {
    if (TweenState* state = State()) state->progress.isPaused = true;
    return *this;
}

void Tween::Resume() const {
    if (TweenState* state = State()) state->progress.isPaused = false;
}

void Tween::Retarget(Vector3 end) const {
    TweenState* state = State();
    if (!state) return;
    const bool isWaiting = !state->progress.hasStarted;
    // Once started, a tween gets its delay marked as already waited and does not wait again; one
    // that is 0.5 seconds into a delay of 2 still waits 1.5. The fresh progress also lifts a
    // pause.
    state->progress = {.waited = isWaiting ? state->progress.waited : state->settings.delay};
    state->settings.track.to = TweenTrack::Pack(end);
    // Makes Start read the current value as the new start. Raising `run` then stops any playing of
    // this tween that is still under way further up the stack.
    state->hasStartValue = false;
    ++state->run;
}

bool Tween::Exists() const {
    return State() != nullptr;
}

bool Tween::IsRunning() const {
    const TweenState* state = State();
    return state && !state->progress.isPaused && !state->progress.hasEnded;
}

TweenSequence TweenSequence::Append(Tween step) const {
    if (TweenState* state = State()) TweenPlayer::Get().AddStep(*state, step, state->settings.duration);
    return *this;
}

TweenSequence TweenSequence::Join(Tween step) const {
    if (TweenState* state = State()) {
        // The start of the step added last: after appended steps of 1 and 2 seconds, a joined one
        // starts at 1.
        TweenPlayer::Get().AddStep(*state, step, state->steps.empty() ? 0 : state->steps.back().start);
    }
    return *this;
}

TweenSequence TweenSequence::Interval(float seconds) const {
    const TweenState* state = State();
    // A tween without a track moves nothing and only takes up time.
    return state ? Append(TweenPlayer::Get().Create(state->settings.target.object, seconds)) : *this;
}

TweenSequence TweenSequence::Call(Action action) const {
    const TweenState* state = State();
    if (!state) return *this;
    // Has no length, so its onComplete runs as soon as the sequence's time reaches it.
    return Append(TweenPlayer::Get().Create(state->settings.target.object, 0).OnComplete(std::move(action)));
}

}  // namespace engine
