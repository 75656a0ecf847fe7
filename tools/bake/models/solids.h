#pragma once

#include "bake/models/sculpture.h"

// Extras with hard edges and few triangles, for things that were built and not grown.
namespace bake {

// A profile of [radius, y] turned about the y axis.
void AddLathes(Sculpture& sculpture, const Field& item);
// An outline of [x, y] given a thickness along z, or a "block" of three half-sizes; either may be bevelled.
void AddSlabs(Sculpture& sculpture, const Field& item);

}  // namespace bake
