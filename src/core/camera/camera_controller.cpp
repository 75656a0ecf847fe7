/*
 * Holds a camera at an offset from a followed object, and turns, swings and shakes it.
 * Level_OnCreatePlayer() starts the following and Reset() ends it. In between, OnLateUpdate()
 * moves the camera toward its offset and raises OnNeedRecalculateOcclusionField once when it
 * arrives; a screen change or a snap on x and z alone arms that event again. SwingTo() changes
 * offsetLocation while the follow step reads it. Turns and shakes share this component as their
 * tween id, which is how they find and end each other.
 */
#include "core/camera/camera_controller.h"

#include "core/camera/camera_shaker.h"
#include "core/camera/scaling/camera_scaler.h"
#include "core/camera/scaling/weather_fitting.h"
#include "core/flow/game_manager.h"
#include "core/level/level.h"
#include "creatures/effects/effect_handler.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(CameraController);

void CameraController::OnCreate() {
    cameraTransform = camera->Owner();
    Level::OnCreatePlayer.Add(this, &CameraController::Level_OnCreatePlayer);
    CameraShaker::OnNeedShake.Add(this, &CameraController::CameraShaker_OnNeedShake);
    // A resized view sees other ground, which is measured when the camera next settles.
    Screen::OnChanged.Add(this, [this] { isCameraSnappedToPlayer = false; });
}

Camera& CameraController::GetCamera() const {
    return *camera;
}

Camera* CameraController::MuseumCamera() const {
    return museumCamera;
}

void CameraController::Level_OnCreatePlayer(SceneObject& creature) {
    transformToFollow = creature;
    isFollowing = true;
    IsYFollowEnabled = true;
    // Ends turns and shakes left over from before, and has to come first because the next
    // animation gets the same id.
    Tweens::Kill(this);
    offsetLocation.ApplyRotationAndScale(*cameraTransform, setInPositionAnimationInfo, this);
    OnOffsetYChange.Raise();
}

void CameraController::Reset() {
    isFollowing = false;
    transformToFollow.Reset();
}

void CameraController::OnLateUpdate() {
    // Comes before the early return, so that an effect is fitted even while nothing is followed.
    FitCameraEffect();
    if (!isFollowing || !transformToFollow) return;
    const float step = moveTowardsLocationSpeed * GameManager::DeltaTime();
    offsetLocation.MoveTowardsLocation(*cameraTransform, transformToFollow->Position(), step, *IsYFollowEnabled);
    ReportHeight();
    // Later frames stop here until the flag is cleared, so settling is reported once.
    if (isCameraSnappedToPlayer || !IsAtOffset()) return;
    isCameraSnappedToPlayer = true;
    OnNeedRecalculateOcclusionField.Raise();
}

void CameraController::ReportHeight() {
    const float height = Owner().Position().y;
    // Compared with the last height reported, not with the last frame's, so a slow drift still
    // adds up to a report.
    if (Approximately(height, lastYCameraPosition)) return;
    lastYCameraPosition = height;
    OnOffsetYChange.Raise();
}

bool CameraController::IsAtOffset() const {
    constexpr float TOLERANCE = 0.01f;
    const Vector3 angles = cameraTransform->EulerAngles();
    const Vector3 wanted = offsetLocation.localEulerAngles;
    // Differences are taken the short way round: 359 and 1 degrees are 2 apart, not 358.
    const Vector3 turnLeft(DeltaAngle(angles.x, wanted.x), DeltaAngle(angles.y, wanted.y),
                           DeltaAngle(angles.z, wanted.z));
    const Vector3 offset = cameraTransform->Position() - transformToFollow->Position();
    return Distance(offset, offsetLocation.localPosition) < TOLERANCE && Length(turnLeft) < TOLERANCE;
}

void CameraController::SnapToPlayer(bool isOnlyOnXZAxis) {
    if (!transformToFollow) return;
    // A full snap counts as settled, so OnLateUpdate() raises no event for it. A snap on x and z
    // clears the flag, and the event follows once the whole offset is reached.
    isCameraSnappedToPlayer = !isOnlyOnXZAxis;
    if (!isOnlyOnXZAxis)
        return offsetLocation.ApplyLocalLocationImmediately(*cameraTransform, transformToFollow->Position());
    const Vector3 target = transformToFollow->Position() + offsetLocation.localPosition;
    cameraTransform->SetPosition({target.x, cameraTransform->Position().y, target.z});
}

void CameraController::SetNewFov(float fov, bool isNeedScale) {
    // Without a scaler the value is set as it is, even when scaling is asked for.
    if (isNeedScale && cameraScaler) return cameraScaler->SetScaledFov(*camera, fov);
    camera->fieldOfView = fov;
}

// A shake ends on the rotation that it began with, so it must be over before another turn begins.
void CameraController::SetAngle(Vector3 angles, const AnimationInfo* animation) {
    shake.Complete();
    const AnimationInfo& info = animation ? *animation : rotateCameraAnimationInfo;
    info.Setup(Tweens::Rotate(Owner(), angles, info.duration), this);
}

void CameraController::SwingTo(Vector3 offset, Vector3 angles, const AnimationInfo& animation, Handle<Object> id) {
    // Goes first because it completes a running shake, which would otherwise be part of the
    // rotation read below.
    SetAngle(angles, &animation);
    // Both offsets are expressed in the camera's own axes, at the start and at the end of the
    // turn, and their blend is rotated back by the current rotation. From (0, 0, -10) to (-10, 0,
    // 0) with a 90 degree turn about y, both are (0, 0, -10) in those axes, so the distance stays
    // 10. A straight blend would shrink it to about 7.1 halfway.
    const Vector3 from = Inverse(Owner().Rotation()) * offsetLocation.localPosition;
    const Vector3 to = Inverse(FromEuler(angles)) * offset;
    const auto place = [this](Vector3 inOwnAxes) {
        // The arc is faster than the camera may follow, so it carries the camera along.
        const Vector3 step = Owner().Rotation() * inOwnAxes - offsetLocation.localPosition;
        offsetLocation.localPosition += step;
        if (isFollowing) cameraTransform->SetPosition(cameraTransform->Position() + step);
    };
    animation.Setup(Tweens::Value(this, from, to, animation.duration, place), id);
}

void CameraController::Shake(const ShakeInfo& info) {
    shake.Complete();
    // The former shake has the same id and is already completed, so whatever still runs is another
    // movement, and the new shake gives way to it.
    const bool isTurning = Tweens::IsRunning(this);
    if (!isTurning) shake = Tweens::ShakeRotation(cameraTransform, info.shakeForce, info.shakeDuration).Id(this);
}

void CameraController::CameraShaker_OnNeedShake(const ShakeInfo* info) {
    Shake(info ? *info : defaultShakeInfo);
}

void CameraController::EnabledDepth(bool isEnabled) {
    camera->isDepthEnabled = isEnabled;
}

void CameraController::AttachCameraEffect(const EffectHandler& effectTemplate) {
    // Also drops the former subscription, so there is one effect and one handler at a time.
    RemoveEffect();
    cameraEffect = Instantiate(effectTemplate, &Owner());
    // Forgets the last fitted view, or FitCameraEffect() would skip the new effect when the view
    // has not changed.
    cameraEffectView = {};
    FitCameraEffect();
    cameraEffect->PlayLoopingEffect(true);
    Level::OnDestroyingPlayer.Add(this, &CameraController::RemoveEffect);
}

void CameraController::FitCameraEffect() {
    if (!cameraEffect) return;
    const Vector2 view{camera->fieldOfView, camera->Aspect()};
    if (view == cameraEffectView) return;
    cameraEffectView = view;
    // Dividing by the scale undoes the scaler's widening. The aspect is width over height, so the
    // normal screen gives 1 / 1.7777778 = 0.5625.
    const Vector2 authoredView{view.x / (cameraScaler ? cameraScaler->Scale() : 1.f), 1.f / NORMAL_RESOLUTION};
    for (const Handle<ParticleSystem>& system : cameraEffect->ParticleSystems()) {
        if (system) FitWeather(*system, *camera, authoredView);
    }
}

void CameraController::EnabledCameraEffect(bool isEnabled) {
    if (cameraEffect) cameraEffect->Owner().SetActive(isEnabled);
}

void CameraController::RemoveEffect() {
    Level::OnDestroyingPlayer.Remove(this);
    DestroyOwner(std::exchange(cameraEffect, nullptr));
}

bool CameraController::IsObjectInCameraBounds(Vector3 position, float offset) const {
    // An offset of 0.1 accepts viewport points from -0.1 to 1.1 on both axes.
    const MinMaxValue view{-offset, MAX_VIEWPORT_SIZE + offset};
    const Vector3 point = camera->WorldToViewportPoint(position);
    return view.IsContain(point.x) && view.IsContain(point.y);
}

void CameraController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(camera), "the camera is missing");
    faults.Require(moveTowardsLocationSpeed > 0.f, "moveTowardsLocationSpeed must be above 0");
}

}  // namespace game
