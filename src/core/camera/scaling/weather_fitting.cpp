#include "core/camera/scaling/weather_fitting.h"

#include "engine/particles/particle_recipe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace game {
namespace {

// What a view sees of a level plane of the weather's space, as the least and the most x and z.
struct SeenGround {
    Vector2 low{0.f};
    Vector2 high{0.f};
};

// The view from `camera`'s pose with that field of view and aspect, on the plane y = `height` of the space of `system`.
// Rays that never reach the plane count as far as the camera sees.
SeenGround SeenAt(const Camera& camera, Vector2 view, const SceneObject& system, float height) {
    const Quaternion back = Inverse(system.Rotation());
    const float unit = system.WorldScale().x;
    const Vector3 eye = back * (camera.Owner().Position() - system.Position()) / unit;
    const float far = camera.farPlane / unit;
    const float top = std::tan(view.x * 0.5f * DEGREES_TO_RADIANS);
    SeenGround seen{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector2& corner : {Vector2(-1.f, -1.f), Vector2(-1.f, 1.f), Vector2(1.f, -1.f), Vector2(1.f, 1.f)}) {
        const Vector3 ray =
            back * (camera.Owner().Rotation() * Normalized(Vector3(corner.x * top * view.y, corner.y * top, 1.f)));
        const float reach = (height - eye.y) / ray.y;
        const Vector3 point = eye + ray * (reach > 0.f ? std::min(reach, far) : far);
        seen.low = glm::min(seen.low, Vector2(point.x, point.z));
        seen.high = glm::max(seen.high, Vector2(point.x, point.z));
    }
    return seen;
}

}  // namespace

void FitWeather(ParticleSystem& weather, const Camera& camera, Vector2 authoredView) {
    weather.ResetBoxes();
    const Vector2 view{camera.fieldOfView, camera.Aspect()};
    if (!weather.recipe || view == authoredView) return;

    const std::vector<ParticleLayer>& layers = weather.recipe->layers;
    for (int index = 0; index < std::ssize(layers); ++index) {
        const ParticleLayer& layer = layers[index];
        if (layer.form != EmitterForm::Box) continue;
        const SeenGround authored = SeenAt(camera, authoredView, weather.Owner(), layer.offset.y);
        const SeenGround seen = SeenAt(camera, view, weather.Owner(), layer.offset.y);
        const Vector2 stretch = (seen.high - seen.low) / (authored.high - authored.low);
        const Vector2 center = seen.low + (Vector2(layer.offset.x, layer.offset.z) - authored.low) * stretch;
        weather.PlaceBox(index, {{center.x, layer.offset.y, center.y},
                                 {layer.box.x * stretch.x, layer.box.y, layer.box.z * stretch.y}});
    }
}

}  // namespace game
