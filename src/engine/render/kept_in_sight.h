#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

struct ModelData;

// Marks what the main camera must be able to see: tall props between the two turn see-through. Creatures never do.
class KeptInSight : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    // The one enabled last, or null.
    static const KeptInSight* Current();

    // How much is left of a prop, for a viewer at `eye`: 1 when it is out of the way, and at least `leastOpacity`.
    float OpacityOf(const ModelData& prop, const Matrix4& propToWorld, const Vector3& eye) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float radius = 1.0f;  // of what must be seen, which stands on the object
    float leastOpacity = 0.3f;

    AUTHORED(KeptInSight, Component, radius, leastOpacity);
};

}  // namespace engine
