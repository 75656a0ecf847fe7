#pragma once

namespace engine {

// Smooth noise in about [0, 1] with one feature per unit, for any x and y. It is 0.5 on whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace engine
