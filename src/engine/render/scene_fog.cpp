/*
 * Overwrites the fog of its object's scene with its own settings when enabled.
 */
#include "engine/render/scene_fog.h"

#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(SceneFog);

void SceneFog::OnEnable() {
    Fog::Of(*Owner().GetScene()) = fog;
}

}  // namespace engine
