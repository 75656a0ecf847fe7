/*
 * Registers the asset that holds the units' shared pulse settings.
 */
#include "meta/merge/units/unit_scale_settings.h"

namespace game {

REGISTER(UnitScaleSettings);

}  // namespace game
