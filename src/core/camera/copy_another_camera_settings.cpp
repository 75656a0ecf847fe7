/*
 * Copies one lens value between two cameras, on request or at the start.
 */
#include "core/camera/copy_another_camera_settings.h"

#include "engine/render/camera.h"

namespace game {

REGISTER(CopyAnotherCameraSettings);

void CopyAnotherCameraSettings::ForceCopy() {
    // The receiving camera's projection decides which value is copied; the original's is not
    // checked.
    if (objectsCamera->isOrthographic) {
        objectsCamera->orthographicSize = originalCamera->orthographicSize;
    } else {
        objectsCamera->fieldOfView = originalCamera->fieldOfView;
    }
}

void CopyAnotherCameraSettings::OnStart() {
    if (isNeedCopyFov) ForceCopy();
}

}  // namespace game
