#pragma once

#include <span>

#include "engine/math/math.h"
#include "engine/render/frustum.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

enum class ClearMode {
    Color,     // `backgroundColor`, which may be see-through in a texture
    Gradient,  // from `backgroundColor` at the top to `horizonColor` at the bottom
    Fog,       // the fog's colour while fog is on, otherwise `backgroundColor`
    Depth,     // keeps what earlier cameras drew, and draws over it
};

// Looks along its object's forward axis and, while enabled, draws each frame to the screen or to its target texture.
// Screen points are pixels and viewport points run from 0 to 1, both from the lower left; their z is the distance
// along the forward axis in world units, negative behind the camera.
class Camera : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    // The first enabled camera marked `isMain`, or null.
    static Camera* Main();
    // The enabled cameras, in the order in which they were enabled.
    static std::span<Camera* const> All();
    // The camera that shows a layer on the screen: the main one if it does, otherwise the last drawn. May be null.
    static Camera* Showing(int layer);

    bool isMain = false;
    bool isOrthographic = false;
    float fieldOfView = 46.0f;      // vertical, in degrees
    float orthographicSize = 5.0f;  // half the view's height
    float nearPlane = 0.3f;
    float farPlane = 200.0f;
    LayerMask cullingMask = LayerMask::All();
    int order = 0;  // higher is drawn later
    ClearMode clearMode = ClearMode::Fog;
    Color backgroundColor{0.62f, 0.85f, 1.0f, 1.0f};
    Color horizonColor{0.9f, 0.98f, 1.0f, 1.0f};
    Handle<RenderTexture> targetTexture;
    // Lets surfaces sink into the fog's colour the further they lie below `depthHazeLevel`, as in deep water.
    bool isDepthEnabled = false;
    float depthHazeLevel = 0.0f;   // world height
    float depthHazeRange = 30.0f;  // how far below it nothing but haze is left

    // Of the target texture, or else the screen.
    Vector2 PixelSize() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    Frustum ViewFrustum() const;
    bool SeesLayer(int layer) const { return cullingMask.Contains(layer); }

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(const Vector2& point) const;
    Ray ScreenPointToRay(const Vector2& point) const;

    // Draws into the target texture now, with the objects, light and fog of this moment, enabled or not.
    void Render();
    // A smooth-edged picture of what the camera sees now, without the screen's canvases.
    Image Capture(int width, int height) const;

    void Validate(Faults& faults) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Half the width and height of the view at a distance.
    Vector2 HalfExtentAt(float distance) const;

    AUTHORED(Camera, Component, isMain, isOrthographic, fieldOfView, orthographicSize, nearPlane, farPlane, cullingMask,
             order, clearMode, backgroundColor, horizonColor, targetTexture, isDepthEnabled, depthHazeLevel,
             depthHazeRange);
};

}  // namespace engine
