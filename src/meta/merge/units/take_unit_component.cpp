/*
 * Registers the component that leads from a collider to its unit.
 */
#include "meta/merge/units/take_unit_component.h"

namespace game {

REGISTER(TakeUnitComponent);

}  // namespace game
