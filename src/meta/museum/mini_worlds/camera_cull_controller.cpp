/*
 * Renders a mini world by hand, either in each frame while rendering is enabled or once on
 * request. The update methods check the two request flags and call RenderCamera, which sets up
 * light and fog around the draw. EnableRender also switches the listed objects and freezes or
 * resumes the creature's animator.
 */
#include "meta/museum/mini_worlds/camera_cull_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace game {

REGISTER(CameraCullController);

void CameraCullController::OnStart() {
    // Keeps the camera from drawing by itself; pictures come from the explicit Render call.
    camera->SetEnabled(false);
    std::erase(disableOnRenderStop, nullptr);
    RenderCamera();
    // With both flags set neither update method would draw, so isLateUpdate wins.
    if (isLateUpdate) isNormalUpdate = false;
}

void CameraCullController::OnUpdate() {
    if (!isLateUpdate) RenderIfNeeded();
}

void CameraCullController::OnLateUpdate() {
    if (!isNormalUpdate) RenderIfNeeded();
}

void CameraCullController::RenderIfNeeded() {
    if (isNeedRender || isNeedOneRender) RenderCamera();
}

void CameraCullController::RenderCamera() {
    lightOnCull->SetActive(true);
    if (fog.isEnabled) fog.ApplyFog();
    camera->Render();
    lightOnCull->SetActive(false);
    Fog::Current().isEnabled = false;
    isNeedOneRender = false;
    isAnythingRenderer = true;
}

void CameraCullController::EnableRender(bool isEnable, bool isNeedOneMore) {
    if (isEnable == isNeedRender) return;
    isNeedRender = isEnable;
    isNeedOneRender = isNeedOneMore;
    for (SceneObject* object : disableOnRenderStop) object->SetActive(isEnable);
    if (creatureAnimator) SetCreatureMoving(isEnable);
}

void CameraCullController::SetCreatureAnimator(Animator& animator) {
    creatureAnimator = animator;
    previousAnimatorSpeed = animator.Speed();
}

void CameraCullController::SetCreatureMoving(bool isMoving) {
    // Stopping saves the speed: 1.5 is stored, the animator gets 0, and resuming restores 1.5. A
    // stored 0 is no use for resuming, so the animator's present speed is taken instead.
    if (!isMoving || previousAnimatorSpeed == 0.f) previousAnimatorSpeed = creatureAnimator->Speed();
    creatureAnimator->SetSpeed(isMoving ? previousAnimatorSpeed : 0.f);
}

}  // namespace game
