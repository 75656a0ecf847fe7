#pragma once

#include <array>

#include "core/game.h"
#include "core/math/min_max_vector3.h"
#include "interface/hud/flights/flight_info.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace game {

// One icon of a flight: it pops up, scatters, waits, and then follows a curve to its end.
// In the world its points are in the frame of a camera, so that it keeps its place on the screen, and
// authored lengths count in heights of the view, so that a flight looks the same through any camera.
class CoinAnimation : public Component {
public:
    enum class RandomEndPositionType {
        Normal,   // in a box
        CircleY,  // in a ring in the x-y plane
        CircleZ,  // in a ring in the x-z plane
    };

    static constexpr int CALL_ORDER = 100;  // after the camera has moved

    // Without `camera` the points are the canvas's. `tapSpeed` is the factor by which a tap speeds the icon up.
    void Initialize(Vector3 position, const CoinAnimationInfo& settings, float coinCount, Camera* camera,
                    float tapSpeed);
    void StartAnimation(Vector3 endPosition, const ShareAction& onStartFly, ShareAction onEndFly);
    void SpeedUp();
    bool IsFlat() const { return static_cast<bool>(picture); }
    float CurrentMultiply() const { return currentMultiply; }
    bool IsMoveAvailable() const { return isMoveAvailable; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override { Place(); }
    void Advance();
    void Place();
    Vector3 StartPoint(Vector3 position);
    Vector3 GetRandomPosition(Vector3 startPosition) const;

    RandomEndPositionType endPositionType = RandomEndPositionType::Normal;
    MinMaxVector3 minMaxOffset;
    float radius = 0.f;
    float innerRadius = 0.f;
    MinMaxVector3 minMaxPositionOffset;  // of the point where it appears
    AnimationInfo scaleAnimationInfo;
    Handle<UiRect> uiRect;        // when set, a start on the canvas is its anchored position
    Handle<SceneObject> picture;  // when set, a flat look that stays on the canvas over the icon

    CoinAnimationInfo info;
    float coinsCount = 0.f;
    Handle<Camera> relativeCamera;
    float unit = 1.f;
    Vector3 point;
    std::array<Vector3, 3> points;
    ShareAction endMoveCallback;
    bool isMoveAvailable = false;
    float currentTime = 0.f;
    float speedUpMultiply = 1.f;
    float currentMultiply = 1.f;
    Tween moveTween;
    Tween scaleTween;

    AUTHORED(CoinAnimation, Component, endPositionType, minMaxOffset, radius, innerRadius, minMaxPositionOffset,
             scaleAnimationInfo, uiRect, picture);
};

}  // namespace game
