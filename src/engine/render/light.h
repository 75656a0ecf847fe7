#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// What lights one view. The default is a friendly noon sun from the upper left, behind the viewer.
struct Lighting {
    Vector3 towardsLight{-0.488f, 0.781f, -0.39f};
    Vector3 sunColor{1.0f};
    Vector3 shadeColor{1.0f};
    float shadowStrength = 1.0f;
};

// A sun that shines along its object's forward axis. A camera is lit by the light enabled last among those whose
// mask shares a layer with its own, or by the default Lighting when there is none.
class Light : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    static Lighting For(LayerMask cameraMask);

    Color color = WHITE;       // multiplies lit surfaces
    Color shadeColor = WHITE;  // multiplies surfaces that face away
    float intensity = 1.0f;
    float shadowStrength = 1.0f;
    LayerMask cullingMask = LayerMask::All();

private:
    void OnEnable() override;
    void OnDisable() override;

    AUTHORED(Light, Component, color, shadeColor, intensity, shadowStrength, cullingMask);
};

}  // namespace engine
