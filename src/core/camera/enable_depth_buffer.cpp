/*
 * Each time it is enabled, writes RenderDepth to the camera on its object, if any.
 */
#include "core/camera/enable_depth_buffer.h"

#include "engine/render/camera.h"

namespace game {

REGISTER(EnableDepthBuffer);

void EnableDepthBuffer::OnEnable() {
    if (auto* camera = Owner().GetComponent<Camera>()) camera->isDepthEnabled = RenderDepth;
}

}  // namespace game
