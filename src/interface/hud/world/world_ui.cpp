/*
 * Ties an object to another at a set offset and, for a canvas in the world, copies the camera's
 * tilt after the move. The base late update runs first, then the rotation, which waits until there
 * is a main camera. The screen box is measured from the canvas's items on request and is not
 * stored between calls.
 */
#include "interface/hud/world/world_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace game {
namespace {

constexpr float FAINTEST_SEEN_ALPHA = 0.01f;

}  // namespace

REGISTER(Follower);
REGISTER(WorldUi);

void Follower::SetTransformToFollow(SceneObject* target) {
    transformToFollow = target;
    // Null stops the following and leaves the object where it is.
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
    // Yaw stays 0, so the canvas tilts with the camera but does not turn sideways with it.
    uiRect->Owner().SetEulerAngles({angles.x, 0.f, angles.z});
}

std::optional<Rect> WorldUi::SeenScreenBox() {
    Canvas* canvas = uiRect ? uiRect->Owner().GetComponent<Canvas>() : nullptr;
    if (!canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    const Camera* camera = canvas->GetCamera();
    std::optional<Rect> seen;
    for (const CanvasContents::Item& item : canvas->Items()) {
        // Both alphas count: 0.1 on the graphic with 0.05 around it gives 0.005, which is left
        // out.
        if (!item.graphic || item.graphic->Alpha() * item.surroundings.alpha < FAINTEST_SEEN_ALPHA) continue;
        // Inside out at first, so that the first corner sets both bounds.
        Vector2 min(INFINITY);
        Vector2 max(-INFINITY);
        for (const Vector3& corner : item.graphic->GetRect().WorldCorners()) {
            const Vector2 onScreen(camera ? camera->WorldToScreenPoint(corner) : corner);
            min = glm::min(min, onScreen);
            max = glm::max(max, onScreen);
        }
        if (max.x <= min.x || max.y <= min.y) continue;  // scaled to nothing
        const Rect box = Rect::FromCorners(min, max);
        seen = seen ? seen->Joined(box) : box;
    }
    return seen;
}

}  // namespace game
