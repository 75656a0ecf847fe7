/*
 * Keeps the tweens' records in reusable slots and moves them on by the time that has passed.
 * Update hands each tween that is not a step to Advance, which sits out the delay, has Start read
 * the start value, plays whole passes to their end and shows the value for the time left over.
 * Steps get their time from their sequence, through PlaySteps. Callbacks may change any tween in
 * the middle of this, so killing only marks a record, and `run` tells the code up the stack that
 * its work is void. RecycleDead frees the marked slots once the round is over.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>
#include <limits>

#include "engine/diagnostics/log.h"
#include "engine/object/global.h"

namespace engine {
namespace {

// Stays infinite when delays and pass lengths are taken off, so Advance runs on until the last
// pass ends. An endless tween would never get there: Complete turns it away, and AddStep cuts an
// endless step to one pass.
constexpr float ALL_THE_WAY = std::numeric_limits<float>::infinity();

Global<TweenPlayer> tweenPlayer;

// The callback leaves its place while it runs, so that it may replace itself.
template <class Callback, class... Arguments>
bool CallBack(TweenState& state, Callback& callback, Arguments... arguments) {
    if (!callback) return true;
    if (state.IsOrphaned()) return false;
    // The callback may kill, restart or retarget its own tween, which raises `run`. The result is
    // then false, and the callers must stop, as the progress they were working on no longer holds.
    const std::uint32_t run = state.run;
    Callback running = std::exchange(callback, nullptr);
    Guarded([&] { running(arguments...); });
    if (!callback) callback = std::move(running);
    return state.run == run && !state.IsOrphaned();
}

float EasedProgress(const TweenState& state, float time) {
    const TweenState::Settings& settings = state.settings;
    float fraction = settings.duration > 0 ? time / settings.duration : 1;
    // Flipped before the easing, so that the way back retraces the way out: 0.25 into pass 1 shows
    // the same value as 0.75 into pass 0.
    if (settings.loopType == LoopType::BackAndForth && state.progress.pass % 2 == 1) fraction = 1 - fraction;
    const float eased = settings.usesCurve ? state.curve.Evaluate(fraction) : Ease(settings.easing, fraction);
    // Halfway through pass 2, a linear move from 0 to 10 has progress 2.5 and stands at 25.
    return settings.loopType == LoopType::Incremental ? eased + static_cast<float>(state.progress.pass) : eased;
}

bool Write(TweenState& state, float progress) {
    TweenTrack& track = state.settings.track;
    return CallBack(state, track.write, track.from, track.to, progress);
}

bool IsInLastPass(const TweenState& state) {
    // Passes count from 0, so ENDLESS, being -1, is not matched.
    return state.progress.pass + 1 == state.settings.passes;
}

}  // namespace

TweenPlayer& TweenPlayer::Get() {
    return *tweenPlayer;
}

Tween TweenPlayer::Create(Handle<Object> target, float seconds) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(states.size()));
        states.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    order.push_back(slot);

    TweenState& state = states[slot];
    state.progress = {};
    state.hasStartValue = false;
    state.isAlive = true;
    // The tie binds even for a null target, so such a tween is orphaned from the start and Find
    // does not give it out.
    state.settings.target = {target, true};
    state.settings.duration = std::max(0.f, seconds);
    // The new generation makes handles to the slot's earlier tweens stale. The first one is 1, as
    // 0 names no tween.
    return {slot, ++state.generation};
}

TweenState* TweenPlayer::Find(Tween tween) {
    if (tween.slot >= states.size()) return nullptr;
    TweenState& state = states[tween.slot];
    return state.isAlive && state.generation == tween.generation && !state.IsOrphaned() ? &state : nullptr;
}

void TweenPlayer::Update(bool isPhysicsStep, float scaledDelta, float unscaledDelta) {
    // `count` is taken first, so tweens made by callbacks wait for the next update. Indices are
    // used because such tweens make `order` grow during the loop.
    for (std::size_t i = 0, count = order.size(); i < count; ++i) {
        TweenState& state = states[order[i]];
        const TweenState::Settings& settings = state.settings;
        if (!state.isAlive || settings.isStep || settings.runsOnPhysicsSteps != isPhysicsStep) continue;
        if (state.IsOrphaned()) {
            Kill(state);
        } else if (!state.progress.isPaused) {
            Advance(state, (settings.ignoresTimeScale ? unscaledDelta : scaledDelta) * settings.timeScale, true);
        }
    }
    RecycleDead();
}

int TweenPlayer::Count() const {
    return static_cast<int>(std::ranges::count_if(
        order, [this](std::uint32_t slot) { return states[slot].isAlive && !states[slot].IsOrphaned(); }));
}

void TweenPlayer::AddStep(TweenState& sequence, Tween step, float start) {
    TweenState* state = Find(step);
    if (!state || state == &sequence || state->settings.isStep) return;
    state->settings.isStep = true;
    // A step has to outlast its own end, so that the sequence can rewind it for another pass.
    state->settings.isKept = true;
    state->settings.passes = std::max(1, state->settings.passes);
    sequence.steps.push_back({step, start});
    // A step at 1 with a delay of 0.5 and two passes of 1 second ends at 3.5; a shorter one joined
    // to it leaves the duration alone.
    sequence.settings.duration = std::max(sequence.settings.duration, start + state->Length());
}

void TweenPlayer::Kill(TweenState& state) {
    // The settings stay until RecycleDead, because one of their callbacks may be running right
    // now.
    state.isAlive = false;
    ++state.run;
    for (const TweenState::Step& step : state.steps) {
        TweenState& child = states[step.tween.slot];
        // A step killed on its own may have had its slot recycled; without this check, the slot's
        // new tween would be killed.
        if (child.generation == step.tween.generation) Kill(child);
    }
}

void TweenPlayer::Complete(TweenState& state, bool withCallbacks) {
    if (state.settings.passes == Tween::ENDLESS) return;
    ++state.run;
    Advance(state, ALL_THE_WAY, withCallbacks);
}

void TweenPlayer::Rewind(TweenState& state) {
    // Read before the reset. A tween still in its delay has moved nothing, so there is nothing to
    // put back.
    const bool hasMoved = state.progress.hasStarted;
    state.progress = {};
    ++state.run;
    RewindSteps(state);
    if (hasMoved) Write(state, 0);
}

void TweenPlayer::Advance(TweenState& state, float seconds, bool withCallbacks) {
    TweenState::Progress& progress = state.progress;
    if (progress.hasEnded) return;
    if (!progress.hasStarted) {
        progress.waited += seconds;
        if (progress.waited < state.settings.delay) return;
        // What is left after the delay counts towards the first pass: 0.9 waited of 1, plus 0.3,
        // leaves 0.2.
        seconds = progress.waited - state.settings.delay;
        if (!Start(state, withCallbacks)) return;
    }

    progress.time += seconds;
    // One long frame can end several passes: at 1.2 seconds with passes of 0.5, two end and 0.2 is
    // shown.
    while (progress.time >= state.settings.duration) {
        if (IsInLastPass(state)) return End(state, withCallbacks);
        if (!EndPass(state, withCallbacks)) return;
        // Passes without length use up no time, so an endless tween would loop here forever; it
        // gets one pass per update instead.
        if (state.settings.duration == 0 && state.settings.passes == Tween::ENDLESS) return;
    }
    Show(state, progress.time, withCallbacks);
}

bool TweenPlayer::Start(TweenState& state, bool withCallbacks) {
    state.progress.hasStarted = true;
    TweenTrack& track = state.settings.track;
    // The start value is read once and kept over restarts, until Retarget asks for a new one.
    if (track.read && !state.hasStartValue) Guarded([&] { track.from = track.read(); });
    state.hasStartValue = true;
    return !withCallbacks || CallBack(state, state.settings.onStart);
}

bool TweenPlayer::EndPass(TweenState& state, bool withCallbacks) {
    // Plays the steps to their ends before they are rewound, so that none loses its last stretch
    // when a frame jumps over the end of the pass.
    if (!PlaySteps(state, ALL_THE_WAY, withCallbacks)) return false;
    RewindSteps(state);
    state.progress.time -= state.settings.duration;
    ++state.progress.pass;
    return !withCallbacks || CallBack(state, state.settings.onPassEnd);
}

void TweenPlayer::End(TweenState& state, bool withCallbacks) {
    if (!Show(state, state.settings.duration, withCallbacks)) return;
    state.progress.hasEnded = true;
    // Ended and killed before the last callbacks, so that they already find the tween gone, or, if
    // kept, can restart it without that being overwritten. CallBack does not ask whether the
    // record is alive, so they still run.
    if (!state.settings.isKept) Kill(state);
    if (!withCallbacks) return;
    CallBack(state, state.settings.onPassEnd);
    CallBack(state, state.settings.onComplete);
}

bool TweenPlayer::Show(TweenState& state, float time, bool withCallbacks) {
    if (state.settings.track.write && !Write(state, EasedProgress(state, time))) return false;
    // At the end the steps get infinity rather than the duration, so that rounding cannot leave
    // one just short of its end.
    return PlaySteps(state, time < state.settings.duration ? time : ALL_THE_WAY, withCallbacks) &&
           CallBack(state, state.settings.onUpdate);
}

bool TweenPlayer::PlaySteps(TweenState& sequence, float time, bool withCallbacks) {
    const std::uint32_t run = sequence.run;
    // Append and Join give starts that do not fall from one step to the next, so the loop may stop
    // at the first one not yet due.
    for (std::size_t i = 0; i < sequence.steps.size() && sequence.steps[i].start <= time; ++i) {
        TweenState* step = Find(sequence.steps[i].tween);
        if (!step || step->progress.hasEnded) continue;
        const TweenState::Progress& progress = step->progress;
        // The time the step has already had, delay included. At sequence time 3, a step that
        // starts at 1 and has had 1.5 is moved on by 0.5.
        const float played = progress.hasStarted
                                 ? step->settings.delay + step->settings.duration * progress.pass + progress.time
                                 : progress.waited;
        const float start = sequence.steps[i].start;
        const bool isOver = time >= start + step->Length();
        Advance(*step, isOver ? ALL_THE_WAY : std::max(0.f, time - start - played), withCallbacks);
        if (sequence.run != run || sequence.IsOrphaned()) return false;
    }
    return true;
}

// Last first, so that a value which several steps move ends at the first one's start.
void TweenPlayer::RewindSteps(TweenState& sequence) {
    for (std::size_t i = sequence.steps.size(); i-- > 0;) {
        if (TweenState* step = Find(sequence.steps[i].tween)) Rewind(*step);
    }
}

// Dropping a callback can run a destructor that kills or makes tweens, so the lists are put in order first.
void TweenPlayer::RecycleDead() {
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t slot = order[i];
        if (states[slot].isAlive) continue;
        // The next slot moves into this place, so `i` steps back to visit it. At 0 it wraps
        // around, and the loop's ++i brings it back to 0.
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(i--));
        states[slot].steps.clear();
        // Holds the old callbacks until the end of this turn of the loop. By then the slot has
        // fresh settings and is listed as free, so a destructor that makes a tween may take it.
        const TweenState::Settings dropped = std::exchange(states[slot].settings, {});
        freeSlots.push_back(slot);
    }
}

}  // namespace engine
