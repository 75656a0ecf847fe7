#include "meta/merge/units/dna_unit_info.h"

namespace game {

REGISTER(DnaUnitInfo);

}  // namespace game
