#pragma once

#include "core/game.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game {

// A trigger box that covers the ground in the camera's view. Enemies and decorations are shown while they touch it.
// It is measured when the camera asks for it, and otherwise rides along with the camera.
class OcclusionField : public Component {
public:
    // After the camera has moved.
    static constexpr int CALL_ORDER = 100;

    // How far the box reaches along z from the player: ahead, and behind as a negative number.
    Event<Vector2> OnLimitsChange;

    // How far the box reaches past the view's upper right and lower left corners, in viewport units.
    void SetupViewportOffsets(Vector2 upCornerOffset, Vector2 downCornerOffset);
    SceneObject* FollowTransform() const { return followTransform; }
    // The limits last raised.
    Vector2 VerticalLimits() const { return verticalLimits; }
    void SetFollowTransform(SceneObject* player);
    // Shows every enemy in the box now.
    void ForceOverlap();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RequestRecalculation() { isNeedRecalculatePlaneDistance = true; }
    void SetupOcclusionScale();
    Vector3 RayCastToPlane(Vector2 viewportPosition) const;

    LayerMask layerMaskForEnemy;
    Handle<BoxCollider> boxCollider;
    Vector2 addedUpViewpoint;
    Vector2 addedDownViewpoint;
    Handle<SceneObject> rayCastPlaneTemplate;
    LayerMask occlusionRayCastMask;

    Handle<SceneObject> followTransform;
    Handle<Camera> mainCamera;
    Handle<SceneObject> rayCastPlane;
    Vector3 previousCameraPosition;
    Vector2 verticalLimits;
    bool isNeedRecalculatePlaneDistance = false;

    AUTHORED(OcclusionField, Component, layerMaskForEnemy, boxCollider, addedUpViewpoint, addedDownViewpoint,
             rayCastPlaneTemplate, occlusionRayCastMask);
};

}  // namespace game
