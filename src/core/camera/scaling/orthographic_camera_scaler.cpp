#include "core/camera/scaling/orthographic_camera_scaler.h"

#include "engine/render/camera.h"

namespace game {

REGISTER(OrthographicCameraScaler);

void OrthographicCameraScaler::OnCreate() {
    for (auto& [camera, orthographicSize] : mainCameras) {
        camera->orthographicSize *= AspectScale(scalingMode, logBase);
        orthographicSize = camera->orthographicSize;
    }
}

}  // namespace game
