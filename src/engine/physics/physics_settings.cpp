/*
 * Registers the settings asset, whose values and defaults are in its header.
 */
#include "engine/physics/physics_settings.h"

namespace engine {

REGISTER(PhysicsSettings);

}  // namespace engine
