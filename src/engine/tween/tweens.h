#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

namespace engine {

class Body;
class SceneObject;

// How a tween reaches Euler angles.
enum class Turn {
    ShortWay,
    Beyond360,  // angle by angle from the current ones, so that 720 is two whole turns
};

// Makes tweens, and controls them by id.
//
//     Tweens::Scale(Owner(), Vector3(2), 0.3f).Ease(curve).Delay(1).Id(this).OnComplete([this] { Burst(); });
//     Tweens::Value(this, 0.f, 1.f, duration, [this](float glow) { SetGlow(glow); });
//     Tweens::Sequence(this).Interval(1).Call([this] { Blink(); }).Loops(Tween::ENDLESS);
//     Tweens::After(this, 2, [this] { Hide(); });
//     Tweens::Kill(this);
//
// A tween plays by itself from the next update on; even one of no length never ends inside the call that made it.
// It goes on while its target is inactive. An id is any Object; a plain `Object` member serves as a token (`&token`).
// A tween with an `owner` has it as its id until given another. A tween with a target has no id until given one, so
// give it `Id(this)` or `BindTo(this)` whenever its callbacks capture `this`.
class Tweens {
public:
    // Poses. Rotations are quaternions or Euler angles in degrees.
    static Tween Move(Handle<SceneObject> target, Vector3 to, float seconds);
    static Tween MoveLocal(Handle<SceneObject> target, Vector3 to, float seconds);
    static Tween MoveLocalX(Handle<SceneObject> target, float to, float seconds);
    static Tween Rotate(Handle<SceneObject> target, Quaternion to, float seconds);
    static Tween Rotate(Handle<SceneObject> target, Vector3 to, float seconds, Turn turn = Turn::ShortWay);
    static Tween RotateLocal(Handle<SceneObject> target, Quaternion to, float seconds);
    static Tween RotateLocal(Handle<SceneObject> target, Vector3 to, float seconds, Turn turn = Turn::ShortWay);
    static Tween LookAt(Handle<SceneObject> target, Vector3 point, float seconds);  // as seen from where it is now
    static Tween Scale(Handle<SceneObject> target, Vector3 to, float seconds);
    static Tween Scale(Handle<SceneObject> target, float to, float seconds);
    // Jolts the rotation by up to `degrees` about each axis, `vibrato` times a second, fading out to where it began.
    // Each jolt goes against the one before, give or take `randomness` degrees.
    static Tween ShakeRotation(Handle<SceneObject> target, Vector3 degrees, float seconds, int vibrato = 10,
                               float randomness = 90);

    // Bodies, by their move-to-pose operations.
    static Tween RotateBody(Handle<Body> target, Vector3 eulerAngles, float seconds);

    // Hands `apply` each value between two floats, vectors or colours.
    template <class T, std::invocable<T> Apply>
    static Tween Value(Handle<Object> owner, T from, std::type_identity_t<T> to, float seconds, Apply apply) {
        static_assert(!std::is_integral_v<T>, "write the start value as a float: 0.f");
        return Play(owner, {nullptr, Writer<T>(std::move(apply)), TweenTrack::Pack(from), TweenTrack::Pack(to)},
                    seconds)
            .Id(owner);
    }

    // Moves something of `target` from what `get` returns when the tween starts moving. Neither function is called
    // once the target is gone. Shorthands for a kind of target are built on this.
    template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween Property(Handle<Object> target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        auto read = [get = std::move(get)] { return TweenTrack::Pack(get()); };
        return Play(target, {std::move(read), Writer<T>(std::move(set)), Vector4(0), TweenTrack::Pack(to)}, seconds);
    }

    // An empty sequence, on scaled time.
    static TweenSequence Sequence(Handle<Object> owner);
    // A delayed call, on UNSCALED time unless switched. With Loops it calls at the end of every pass.
    static Tween After(Handle<Object> owner, float seconds, Action action);

    // As the calls of the same names on Tween, for every tween with that id, oldest first.
    static void Kill(Handle<Object> id);
    static void Complete(Handle<Object> id, bool withCallbacks = true);
    static void Restart(Handle<Object> id);
    static void Pause(Handle<Object> id);
    static void Resume(Handle<Object> id);
    static bool IsRunning(Handle<Object> id);
    static bool Exists(Handle<Object> id);

    static int Count();  // all tweens that exist, steps of sequences included

    // For the frame loop.
    static void Update();
    static void FixedUpdate();

private:
    static Tween Play(Handle<Object> target, TweenTrack track, float seconds);

    template <class T, class Set>
    static auto Writer(Set set) {
        return [set = std::move(set)](const Vector4& from, const Vector4& to, float progress) mutable {
            set(TweenTrack::Blend<T>(from, to, progress));
        };
    }
};

}  // namespace engine
