#pragma once

#include "engine/render/fog.h"
#include "engine/scene/component.h"

namespace engine {

// The fog that a scene starts with. Enabling it gives the fog to the scene that its object is in.
class SceneFog : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

private:
    void OnEnable() override;

    Fog fog{.isEnabled = true};

    AUTHORED(SceneFog, Component, Keyed("mode", fog.mode), Keyed("color", fog.color), Keyed("density", fog.density),
             Keyed("start", fog.start), Keyed("end", fog.end));
};

}  // namespace engine
