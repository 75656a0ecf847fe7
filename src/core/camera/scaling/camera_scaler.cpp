#include "core/camera/scaling/camera_scaler.h"

#include "engine/render/camera.h"

namespace game {

REGISTER(CameraScaler);

void CameraScaler::OnCreate() {
    for (auto& [camera, fieldOfView] : mainCameras) {
        SetScaledFov(*camera, camera->fieldOfView);
        fieldOfView = camera->fieldOfView;
    }
}

void CameraScaler::SetScaleMultiplier(float multiplier) {
    for (const auto& [camera, fieldOfView] : mainCameras) camera->fieldOfView = fieldOfView * multiplier;
}

void CameraScaler::SetScaledFov(Camera& camera, float fov) const {
    camera.fieldOfView = fov * AspectScale(scalingMode, logBase);
}

}  // namespace game
