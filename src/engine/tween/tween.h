#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/object/event.h"
#include "engine/object/handle.h"
#include "engine/tween/easing.h"

namespace engine {

class Curve;
struct TweenState;

enum class LoopType {
    Restart,       // every pass runs from the start value to the end value
    BackAndForth,  // every second pass runs backwards
    Incremental,   // every pass goes on from where the last one ended
};

// Names one running tween; Tweens makes them. A small value that may be copied and kept freely: once the tween has
// ended, and on a default-made one, every call does nothing. All calls are safe inside any tween's callbacks.
//
// A tween stops silently, without callbacks, as soon as its target or owner, its id or its bound object is destroyed.
// So a callback may capture any of those.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;

    // Settings, to be chained right after the tween is made.
    Tween Ease(Easing easing) const;       // OutQuad unless set
    Tween Ease(const Curve& curve) const;  // sampled from time 0 to 1; may overshoot
    Tween Delay(float seconds) const;
    // `passes` counts the first one, and each way of a back-and-forth. Sequences and delayed calls always restart.
    Tween Loops(int passes, LoopType type = LoopType::Restart) const;
    Tween Id(Handle<Object> id) const;          // replaces the id; nullptr leaves the tween without one
    Tween OutliveId() const;                    // goes on when its id is destroyed: capture nothing of the id
    Tween BindTo(Handle<Object> object) const;  // also stops when `object` is destroyed
    Tween IgnoreTimeScale(bool ignore = true) const;
    Tween TimeScale(float scale) const;  // its own speed; may be changed while it runs
    Tween OnPhysicsSteps() const;        // advances before each physics step instead of each frame
    Tween Keep() const;                  // stays after its end, to be restarted, until it is killed

    Tween OnStart(Action action) const;     // after the delay, once the start value has been read
    Tween OnUpdate(Action action) const;    // after each change of the value
    Tween OnComplete(Action action) const;  // after the last pass

    void Kill() const;                               // stops where it is, without callbacks
    void Complete(bool withCallbacks = true) const;  // jumps to the end now, also in the delay; endless ones go on
    void Restart() const;                            // plays again, delay included, from the same start value
    Tween Rewind() const;                            // goes back to the start value and pauses
    Tween Pause() const;
    void Resume() const;
    // Takes its whole time again, from the current value to a new end. For tweens of a position or a scale.
    void Retarget(Vector3 end) const;

    bool Exists() const;     // running, paused or kept
    bool IsRunning() const;  // moving or in its delay; neither paused nor at its end

protected:
    TweenState* State() const;

private:
    friend class TweenPlayer;
    friend class Tweens;
    friend class TweenSequence;

    Tween(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 names no tween
};

// A tween made of steps. Add the steps first, then chain the settings of the whole.
// A tween that becomes a step must be fully set up and not endless. From then on it runs on the sequence's time, and
// is killed, completed and paused only with it.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    TweenSequence Append(Tween step) const;  // starts when all steps so far have ended
    TweenSequence Join(Tween step) const;    // starts together with the step before it
    TweenSequence Interval(float seconds) const;
    TweenSequence Call(Action action) const;

private:
    friend class Tweens;

    explicit TweenSequence(Tween tween) : Tween(tween) {}
};

}  // namespace engine
