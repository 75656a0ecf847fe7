/*
 * Finds the camera at start and then, in each late update, turns its object to the camera's
 * rotation.
 */
#include "interface/widgets/fitting/look_at_camera.h"

#include "core/camera/camera_controller.h"
#include "engine/render/camera.h"

namespace game {

REGISTER(LookAtCamera);

void LookAtCamera::OnStart() {
    cameraTransform = CameraController::Instance().GetCamera().Owner();
}

void LookAtCamera::OnLateUpdate() {
    if (!cameraTransform) return;
    // Without an offset the rotation is copied directly, with no detour through Euler angles.
    const bool hasOffset = !Approximately(additionalEulerAngles, ZERO);
    Owner().SetRotation(hasOffset ? FromEuler(cameraTransform->EulerAngles() + additionalEulerAngles)
                                  : cameraTransform->Rotation());
}

}  // namespace game
