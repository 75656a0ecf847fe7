/*
 * Keeps a list of the enabled cameras and converts between world, viewport and screen space.
 * Enabling appends to the list and disabling removes from it, so the static lookups see enabled
 * cameras alone. The conversions and the projection all rest on HalfExtentAt, which keeps picking
 * and drawing in agreement. Render and Capture hand the camera to the shared draw list builder,
 * one for the target texture and one for a separate image.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/screen.h"
#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/gl/rasteriser.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Global<std::vector<Camera*>> enabledCameras;

}  // namespace

REGISTER(Camera);

Camera* Camera::Main() {
    const auto main = std::ranges::find(*enabledCameras, true, &Camera::isMain);
    return main == enabledCameras->end() ? nullptr : *main;
}

// The span points into the live vector, so don't hold it while cameras are enabled or disabled.
std::span<Camera* const> Camera::All() {
    return *enabledCameras;
}

// The pairs compare `isMain` before `order`, so a main camera with order 0 beats another with
// order 9. On a full tie, >= lets the camera enabled later win.
Camera* Camera::Showing(int layer) {
    Camera* best = nullptr;
    for (Camera* camera : *enabledCameras) {
        if (!camera->targetTexture && camera->SeesLayer(layer) &&
            (!best || std::pair(camera->isMain, camera->order) >= std::pair(best->isMain, best->order))) {
            best = camera;
        }
    }
    return best;
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
}

void Camera::Validate(Faults& faults) const {
    faults.Require(farPlane > nearPlane && (isOrthographic || nearPlane > 0.0f),
                   "the planes must lie as 0 < nearPlane < farPlane");
    faults.Require(fieldOfView > 0.0f && fieldOfView < 180.0f && orthographicSize > 0.0f,
                   "fieldOfView must be within 0 and 180, and orthographicSize above 0");
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

// The inverse of the object's pose without its scale: an unrotated camera at z 5 moves the world
// by -5.
Matrix4 Camera::ViewMatrix() const {
    const Quaternion back = Inverse(Owner().Rotation());
    return Compose(back * -Owner().Position(), back, ONE);
}

// Only the height comes from HalfExtentAt; the width follows the aspect passed in, which may
// differ from the camera's own.
Matrix4 Camera::ProjectionMatrix(float aspect) const {
    const float top = HalfExtentAt(nearPlane).y;
    const float right = top * aspect;
    return isOrthographic ? glm::orthoLH_NO(-right, right, -top, top, nearPlane, farPlane)
                          : glm::frustumLH_NO(-right, right, -top, top, nearPlane, farPlane);
}

Frustum Camera::ViewFrustum() const {
    return Frustum(ProjectionMatrix(Aspect()) * ViewMatrix());
}

// At 90 degrees and distance 2, half the height is 2 * tan(45) = 2. The clamp keeps the tangent
// finite for angles that Validate would report.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float top = isOrthographic
                          ? orthographicSize
                          : distance * std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * DEGREES_TO_RADIANS);
    return {top * Aspect(), top};
}

// With a half height of 2, a local y of 1 gives a share of 0.5 and a viewport y of 0.75.
Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vector3 share = SafeDivide(local, Vector3(HalfExtentAt(local.z), 1.0f));
    return {Vector2(share) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1.0f);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    return Owner().Position() +
           Owner().Rotation() * Vector3((Vector2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1.0f));
}

// Orthographic rays all run along the forward axis; perspective ones lean by the point's offset at
// distance 1.
Ray Camera::ViewportPointToRay(const Vector2& point) const {
    const Vector2 slope = isOrthographic ? Vector2(0.0f) : (point * 2.0f - 1.0f) * HalfExtentAt(1.0f);
    return {ViewportToWorldPoint({point, nearPlane}), Owner().Rotation() * Normalized(Vector3(slope, 1.0f))};
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    return ViewportPointToRay(point / PixelSize());
}

void Camera::Render() {
    if (targetTexture) {
        DrawList& picture = targetTexture->BeginPicture();
        DrawListBuilder::Shared().Build(*this, Aspect(), picture);
        Rendering::Count(picture.Stats());
    }
}

// The local list leaves the target texture's picture untouched. Both sizes must be above 0 for a
// usable aspect.
Image Camera::Capture(int width, int height) const {
    DrawList picture;
    DrawListBuilder::Shared().Build(*this, static_cast<float>(width) / static_cast<float>(height), picture);
    return Rasteriser::Current().Capture(picture, {width, height});
}

}  // namespace engine
