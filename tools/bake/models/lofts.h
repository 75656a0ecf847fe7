#pragma once

#include "bake/models/sculpture.h"

// Extras that are swept along a spline.
namespace bake {

// Horns, teeth, stalks, trunks and drawn lines.
void AddTubes(Sculpture& sculpture, const Field& item);
// Folded two-sided strips: leaves, petals, feathers and grass.
void AddLeaves(Sculpture& sculpture, const Field& item);

}  // namespace bake
