#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

// Gives each food creature a random size.
class DifferenceCreatureScaleChunkComponent : public BaseChunkComponent {
public:
    MinMaxValue minMaxCreatureScale{1.f, 1.f};

    AUTHORED(DifferenceCreatureScaleChunkComponent, BaseChunkComponent, minMaxCreatureScale);
};

}  // namespace game
