/*
 * Fits a trigger box to the ground the camera sees and switches enemy renderers as colliders enter
 * and leave it. Camera events and a new follow target only set a flag; OnLateUpdate then either
 * measures the box afresh from two viewport corners or shifts it by the camera's movement.
 */
#include "world/visibility/occlusion_field.h"

#include "core/camera/camera_controller.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "world/spawning/enemy_spawner.h"
#include "world/visibility/hide_show_visual_via_occlusion_field.h"

namespace game {

REGISTER(OcclusionField);

namespace {

constexpr size_t MAX_FORCED_OVERLAPS = 512;

void ShowEnemyOf(Collider& collider, bool isShown) {
    if (EnemyCreature* enemy = EnemySpawner::Instance().TryGetEnemy(collider)) enemy->TryToggleRenderers(isShown);
}

}  // namespace

void OcclusionField::OnCreate() {
    mainCamera = CameraController::Instance().GetCamera();
    HideShowVisualViaOcclusionField::CanHideOcclusion = true;
    CameraController::OnOffsetYChange.Add(this, &OcclusionField::RequestRecalculation);
    CameraController::OnNeedRecalculateOcclusionField.Add(this, &OcclusionField::RequestRecalculation);
}

void OcclusionField::OnDestroy() {
    Destroy(rayCastPlane.Get());
}

void OcclusionField::SetupViewportOffsets(Vector2 upCornerOffset, Vector2 downCornerOffset) {
    addedUpViewpoint = upCornerOffset;
    addedDownViewpoint = downCornerOffset;
}

void OcclusionField::SetFollowTransform(SceneObject* player) {
    followTransform = player;
    if (!rayCastPlane) rayCastPlane = Instantiate(*rayCastPlaneTemplate);
    // Makes the next update place the box outright, so the stale previous camera position is not
    // used for a shift.
    RequestRecalculation();
}

void OcclusionField::OnLateUpdate() {
    if (!followTransform) return;
    // The plane moves first because a recalculation below casts rays meant to land on it.
    rayCastPlane->SetPosition(followTransform->Position());

    const Vector3 cameraPosition = mainCamera->Owner().Position();
    // Updated in both branches. Otherwise the frame after a recalculation would add movement that
    // the new placement already includes.
    const Vector3 moved = cameraPosition - std::exchange(previousCameraPosition, cameraPosition);
    if (std::exchange(isNeedRecalculatePlaneDistance, false)) {
        SetupOcclusionScale();
    } else {
        Owner().SetPosition(Owner().Position() + Vector3(moved.x, 0.f, moved.z));
    }
}

void OcclusionField::SetupOcclusionScale() {
    const Vector3 low = RayCastToPlane(-addedDownViewpoint);
    const Vector3 high = RayCastToPlane(1.f + addedUpViewpoint);
    const float cameraX = mainCamera->Owner().Position().x;

    Vector3 scale = Owner().LocalScale();
    // The width comes from the upper right corner alone, mirrored about the camera: camera x 3 and
    // corner x 13 give 20. When the corners are out of order, the old size stays instead of
    // turning zero or negative.
    if (high.x > cameraX) scale.x = 2.f * (high.x - cameraX);
    if (high.z > low.z) scale.z = high.z - low.z;
    const float middle = (low.z + high.z) / 2.f;
    Owner().SetLocalScale(scale);
    Owner().SetPosition({cameraX, 0.f, middle});

    // With low.z -5, high.z 25 and the player at z 5, the middle is 10 and the limits are 20 and
    // -10.
    const float ahead = middle - followTransform->Position().z;
    verticalLimits = {ahead + scale.z / 2.f, ahead - scale.z / 2.f};
    OnLimitsChange.Raise(verticalLimits);
}

Vector3 OcclusionField::RayCastToPlane(Vector2 viewportPosition) const {
    const Ray ray = mainCamera->ViewportPointToRay(viewportPosition);
    const std::optional<CastHit> hit = Physics::Raycast(ray, Physics::UNLIMITED, occlusionRayCastMask);
    return hit ? hit->point : ZERO;
}

void OcclusionField::OnTriggerEnter(Collider& other) {
    ShowEnemyOf(other, true);
}

void OcclusionField::OnTriggerExit(Collider& other) {
    ShowEnemyOf(other, false);
}

void OcclusionField::ForceOverlap() {
    const Bounds box = boxCollider->WorldBounds();
    std::vector<Handle<Collider>> nearby(MAX_FORCED_OVERLAPS);
    // The sphere also catches enemies beside the box, so Intersects filters them out below.
    // Enemies outside are left as they are, not hidden.
    nearby.resize(Physics::OverlapSphere(box.center, Length(box.extents), nearby, layerMaskForEnemy));
    for (const Handle<Collider>& collider : nearby) {
        auto* enemy = collider->Owner().GetComponent<EnemyCreature>();
        if (enemy && box.Intersects(collider->WorldBounds())) enemy->TryToggleRenderers(true);
    }
}

}  // namespace game
