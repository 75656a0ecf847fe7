/*
 * Keeps a list of cameras fitted to the screen's shape, holding a fitted base value for each
 * beside the camera's live one.
 */
#include "core/camera/scaling/camera_scaler.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace game {

REGISTER(CameraScaler);

void CameraScaler::OnCreate() {
    // Must be read before Fit(), which scales the base and the live value together.
    for (auto& [camera, fieldOfView] : mainCameras) fieldOfView = camera->fieldOfView;
    Fit();
    Screen::OnChanged.Add(this, &CameraScaler::Fit);
}

void CameraScaler::Fit() {
    const float change = scaling.Refit();
    for (auto& [camera, fieldOfView] : mainCameras) {
        // Multiplied and not reset to the base, so a multiplier in force survives a resize.
        camera->fieldOfView *= change;
        fieldOfView *= change;
    }
}

void CameraScaler::SetScaleMultiplier(float multiplier) {
    // Starts from the base, so repeated calls do not build up.
    for (const auto& [camera, fieldOfView] : mainCameras) camera->fieldOfView = fieldOfView * multiplier;
}

void CameraScaler::SetScaledFov(Camera& camera, float fov) const {
    camera.fieldOfView = fov * scaling.Scale();
}

}  // namespace game
