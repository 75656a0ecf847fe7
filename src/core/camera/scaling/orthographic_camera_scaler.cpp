/*
 * Multiplies the size of each listed camera by one common factor, on creation and again at every
 * screen change.
 */
#include "core/camera/scaling/orthographic_camera_scaler.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace game {

REGISTER(OrthographicCameraScaler);

void OrthographicCameraScaler::OnCreate() {
    Fit();
    Screen::OnChanged.Add(this, &OrthographicCameraScaler::Fit);
}

void OrthographicCameraScaler::Fit() {
    const float change = scaling.Refit();
    for (auto& [camera, orthographicSize] : mainCameras) {
        // The size is multiplied in place, so the factor has to be relative to the previous fit.
        camera->orthographicSize *= change;
        orthographicSize = camera->orthographicSize;
    }
}

}  // namespace game
