/*
 * Writes a count such as "PARTS 3/8"; the maximum has to be set first.
 */
#include "meta/chestroom/incubator.h"

#include "engine/ui/text/world_label.h"

namespace game {

REGISTER(Incubator);

void Incubator::UpdatePartsCounts(int partsCount) {
    partText->SetText("PARTS " + std::to_string(partsCount) + "/" + maxParts);
}

}  // namespace game
