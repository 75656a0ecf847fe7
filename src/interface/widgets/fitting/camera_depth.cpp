/*
 * Sets the camera's depth flag once, when the component is created.
 */
#include "interface/widgets/fitting/camera_depth.h"

#include "engine/render/camera.h"

namespace game {

REGISTER(CameraDepth);

void CameraDepth::OnCreate() {
    Handle(Owner().GetComponent<Camera>())->isDepthEnabled = true;
}

}  // namespace game
