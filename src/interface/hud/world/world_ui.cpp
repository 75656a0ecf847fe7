#include "interface/hud/world/world_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(Follower);
REGISTER(WorldUi);

void Follower::SetTransformToFollow(SceneObject* target) {
    transformToFollow = target;
    if (target) offset = Owner().Position() - target->Position();
}

void Follower::OnLateUpdate() {
    if (transformToFollow) Owner().SetPosition(transformToFollow->Position() + offset);
}

void WorldUi::OnLateUpdate() {
    Follower::OnLateUpdate();
    if (!cameraTransform && Camera::Main()) cameraTransform = Camera::Main()->Owner();
    if (!cameraTransform) return;
    const Vector3 angles = cameraTransform->EulerAngles();
    uiRect->Owner().SetEulerAngles({angles.x, 0.f, angles.z});
}

}  // namespace game
