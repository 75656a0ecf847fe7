/*
 * Moves the key into view along its own spline, then to a chosen chest along that chest's spline,
 * and turns it in the lock. The end of the flight calls TurnInLock, whose clip raises the event
 * that runs OnKeyAnimationComplete, so the caller sets that callback beforehand.
 */
#include "meta/chestroom/chest_room_key.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tweens.h"
#include "meta/chestroom/chest.h"

namespace game {

REGISTER(KeyEvents);
REGISTER(ChestRoomKey);

void KeyEvents::OnClipEvent(const ClipEvent& event) {
    if (event.name == "OnAnimationEnd") OnAnimationEndEvent.Raise();
}

void ChestRoomKey::OnCreate() {
    keyEvents->OnAnimationEndEvent.Add(this, &ChestRoomKey::KeyEvents_OnAnimationEnd);
}

void ChestRoomKey::KeyEvents_OnAnimationEnd() {
    // Emptied before it is called, so it runs once per opening and may itself set a new callback.
    if (const Action callback = std::exchange(OnKeyAnimationComplete, {})) callback();
}

void ChestRoomKey::ResetKey() {
    StopTweens();
    animator->Play(ANIMATOR_IDLE_NAME);
    Owner().SetLocalRotation(AngleAxis(normalRotation, FORWARD));
    Owner().SetLocalScale(ONE);
    Follow(*showKeySpline);
}

void ChestRoomKey::Hide() {
    StopTweens();
    splineFollower->SetFollowing(false);
    splineFollower->SetSpline(showKeySpline);
    keyScaleAnimationInfo.Setup(Tweens::Scale(Owner(), 0.f, keyScaleAnimationInfo.duration), &keyAnimationId)
        .OnComplete([this] { splineFollower->Restart(); });
}

void ChestRoomKey::StartOpenAnimation(const Chest& chest) {
    Spline& path = chest.KeyContactSpline();
    // The chest's path is bent to start where the key is now and to end at the lock; the points
    // between stay as they are.
    path.SetPoint(0, Owner().Position());
    path.SetPoint(path.PointCount() - 1, chest.KeyContactEndPoint());
    Follow(path);
    splineFollower->OnEndReached.Add(this, &ChestRoomKey::TurnInLock);
    const AnimationInfo& info = keyRotateAnimationInfo;
    info.Setup(Tweens::RotateLocal(Owner(), AngleAxis(zRotationValue, FORWARD), info.duration), this);
}

void ChestRoomKey::TurnInLock() {
    // The same follower also brings the key into view, and reaching the end of that path must not
    // turn it.
    splineFollower->OnEndReached.Remove(this);
    splineFollower->SetFollowing(false);
    AudioManager::Play(ConstantSoundType::KeyRotate);
    animator->SetTrigger(ANIMATOR_IN_HOLE_NAME);
}

void ChestRoomKey::Follow(Spline& spline) {
    splineFollower->SetSpline(spline);
    splineFollower->Restart();
    splineFollower->SetFollowing(true);
}

void ChestRoomKey::StopTweens() {
    Tweens::Kill(this);
    Tweens::Kill(&keyAnimationId);
}

}  // namespace game
