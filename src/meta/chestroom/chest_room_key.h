#pragma once

#include "core/game.h"
#include "engine/animation/clip_event.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Animator;
class Spline;
class SplineFollower;
}  // namespace engine

namespace game {

class Chest;

// Tells when the key's clip has turned it in the lock.
class KeyEvents : public Component, public IClipEventListener {
public:
    Event<> OnAnimationEndEvent;

    void OnClipEvent(const ClipEvent& event) override;

    AUTHORED(KeyEvents, Component);
};

// The key that hovers in the chest room, flies to the chosen chest and turns in its lock.
class ChestRoomKey : public Component {
public:
    Action OnKeyAnimationComplete;  // once it has turned

    // Brings it into view.
    void ResetKey();
    void Hide();
    void StartOpenAnimation(const Chest& chest);

private:
    static constexpr std::string_view ANIMATOR_IN_HOLE_NAME = "InHole";
    static constexpr std::string_view ANIMATOR_IDLE_NAME = "Idle";

    void OnCreate() override;
    void KeyEvents_OnAnimationEnd();
    void StopTweens();
    void Follow(Spline& spline);
    void TurnInLock();

    Handle<Animator> animator;
    Handle<SplineFollower> splineFollower;
    Handle<Spline> showKeySpline;
    AnimationInfo keyRotateAnimationInfo;
    float normalRotation = 0.f;  // degrees about its forward axis, at rest
    float zRotationValue = 0.f;  // and going into a lock
    AnimationInfo keyScaleAnimationInfo;
    Handle<KeyEvents> keyEvents;

    Object keyAnimationId;

    AUTHORED(ChestRoomKey, Component, animator, splineFollower, showKeySpline, keyRotateAnimationInfo, normalRotation,
             zRotationValue, keyScaleAnimationInfo, keyEvents);
};

}  // namespace game
