#include "engine/render/kept_in_sight.h"

#include "engine/render/model_data.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Global<std::vector<const KeptInSight*>> enabledSubjects;

}  // namespace

REGISTER(KeptInSight);

const KeptInSight* KeptInSight::Current() {
    return enabledSubjects->empty() ? nullptr : enabledSubjects->back();
}

// The prop counts as an upright cylinder. The line of sight is in its way between the subject's middle and the prop's
// top, so that a canopy over the subject's head hides it as a trunk that rises above it does; a prop that barely
// reaches over the middle hides little, and what is not as tall as the subject's radius hides too little to matter.
float KeptInSight::OpacityOf(const ModelData& prop, const Matrix4& propToWorld, const Vector3& eye) const {
    const Vector3 size = (prop.boundsMax - prop.boundsMin) * glm::length(Vector3(propToWorld[1]));
    const Vector3 middle = propToWorld * Vector4((prop.boundsMin + prop.boundsMax) * 0.5f, 1.0f);
    const Vector3 subject = Owner().Position() + UP * radius;
    const float rise = middle.y + size.y * 0.5f - subject.y;
    if (size.y < radius || rise <= 0.0f || eye.y <= subject.y + rise) {
        return 1.0f;
    }
    const Vector2 towardsEye = Vector2(eye.x - subject.x, eye.z - subject.z) / (eye.y - subject.y);
    const Vector2 offset(middle.x - subject.x, middle.z - subject.z);
    const float ahead = glm::dot(offset, towardsEye) / std::max(glm::length(towardsEye), 1e-3f);
    const float height = glm::clamp(ahead / std::max(glm::length(towardsEye), 1e-3f), std::min(radius, rise), rise);
    const float gap = glm::distance(offset, towardsEye * height) - 0.2f * (size.x + size.z);
    const float cover = (1.0f - glm::smoothstep(0.2f * radius, 0.8f * radius, gap)) *
                        glm::smoothstep(-0.6f * radius, 0.0f, ahead) * glm::smoothstep(0.0f, 0.5f * radius, rise);
    return glm::mix(1.0f, leastOpacity, cover);
}

void KeptInSight::OnEnable() {
    enabledSubjects->push_back(this);
}

void KeptInSight::OnDisable() {
    std::erase(*enabledSubjects, this);
}

}  // namespace engine
