#pragma once

#include "core/camera/shake_info.h"
#include "core/game.h"
#include "core/math/location.h"
#include "core/singletons/singleton.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Camera;
}

namespace game {

class CameraScaler;
class EffectHandler;

// The level's camera. After everything else has moved, it follows the player's creature at an offset.
class CameraController : public Singleton<CameraController> {
public:
    static constexpr float MAX_VIEWPORT_SIZE = 1.f;

    static inline Event<> OnNeedRecalculateOcclusionField;  // the camera has settled at its offset
    static inline Event<> OnOffsetYChange;
    // Switched back on for each new player creature.
    static inline Global<bool> IsYFollowEnabled{true};

    Camera& GetCamera() const;
    Camera* MuseumCamera() const;
    // The position is from the creature's; the angles and the scale are the camera's own.
    const Location& OffsetLocation() const { return offsetLocation; }
    void SetOffsetLocation(const Location& location) { offsetLocation = location; }

    bool IsFollowing() const { return isFollowing; }
    // Stops following.
    void Reset();
    // On x and z only, the camera still has to glide to its height.
    void SnapToPlayer(bool isOnlyOnXZAxis);

    void SetNewFov(float fov, bool isNeedScale);
    // Turns to the angles; without an animation, by the camera's own.
    void SetAngle(Vector3 angles, const AnimationInfo* animation = nullptr);
    // Turns to the angles and moves to the offset along an arc that keeps the creature in view. `id` owns the move.
    void SwingTo(Vector3 offset, Vector3 angles, const AnimationInfo& animation, Handle<Object> id);
    void Shake(const ShakeInfo& info);
    void EnabledDepth(bool isEnabled);

    // A looping effect that travels with the camera until the player is destroyed, such as a weather. Its particle
    // systems are fitted to the camera's view, as their recipes are authored for a 9:16 screen.
    void AttachCameraEffect(const EffectHandler& effectTemplate);
    void EnabledCameraEffect(bool isEnabled);
    void RemoveEffect();

    // `offset` widens the view by that fraction on every side. The depth is ignored.
    bool IsObjectInCameraBounds(Vector3 position, float offset) const;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Level_OnCreatePlayer(SceneObject& creature);
    void CameraShaker_OnNeedShake(const ShakeInfo* info);
    void ReportHeight();
    bool IsAtOffset() const;
    // Again whenever the field of view or the screen's shape changes.
    void FitCameraEffect();

    Handle<Camera> camera;
    Handle<CameraScaler> cameraScaler;  // may be none
    Handle<Camera> museumCamera;
    Location offsetLocation;
    AnimationInfo setInPositionAnimationInfo;
    AnimationInfo rotateCameraAnimationInfo;
    float moveTowardsLocationSpeed = 0.f;  // units a second
    ShakeInfo defaultShakeInfo;

    Handle<SceneObject> transformToFollow;
    Handle<SceneObject> cameraTransform;
    Handle<EffectHandler> cameraEffect;
    Vector2 cameraEffectView{0.f};  // the field of view and the aspect that it was fitted to
    Tween shake;
    float lastYCameraPosition = 0.f;
    bool isFollowing = false;
    bool isCameraSnappedToPlayer = false;

    AUTHORED(CameraController, Component, camera, cameraScaler, museumCamera, offsetLocation,
             setInPositionAnimationInfo, rotateCameraAnimationInfo, moveTowardsLocationSpeed, defaultShakeInfo);
};

}  // namespace game
