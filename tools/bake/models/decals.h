#pragma once

#include "bake/models/sculpture.h"

// Extras that are projected onto a part, so that rough positions suffice.
namespace bake {

// Concentric rings raised into a low dome: pupil, iris, white, rim and highlights, or a plain dark bead.
void AddEyes(Sculpture& sculpture, const Field& item);
// Round dots of one colour.
void AddSpots(Sculpture& sculpture, const Field& item);

}  // namespace bake
