#pragma once

#include "core/game.h"
#include "engine/tween/tweens.h"

namespace game {

class ScaleAnimation;

// The finger that shows a player what to tap or drag. Its loops end with the `owner` that is given to them.
class FingerHint {
public:
    // Out of sight, at once.
    void Reset();
    // Appears over an element of the window, and then taps for ever. The loop starts only once it has appeared.
    void Tap(Object& owner, const SceneObject& target, Action onTap);
    // Drags once between two slots of the board.
    void Drag(Object& owner, const SceneObject& from, const SceneObject& to, Action onComplete);
    // Ends the loop, and runs the callback when the finger has gone.
    void Stop(Action callback = {});
    void EndLoop() const { tapSequence.Kill(); }

    bool IsLooping() const { return tapSequence.Exists(); }
    Vector3 Position() const { return tutorialFinger->Position(); }

private:
    Handle<SceneObject> tutorialFinger;
    Handle<ScaleAnimation> fingerShowAnimation;
    Handle<ScaleAnimation> fingerTapAnimation;
    float fingerMoveDuration = 1.f;
    Curve fingerMoveCurve = Curve::Linear();
    float moveDelay = 0.f;  // before each drag

    Tween tapSequence;

public:
    RECORD(tutorialFinger, fingerShowAnimation, fingerTapAnimation, fingerMoveDuration, fingerMoveCurve, moveDelay);
};

}  // namespace game
