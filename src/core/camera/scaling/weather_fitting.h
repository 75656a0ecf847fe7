#pragma once

#include "core/game.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

// Fits a weather that rides on a camera to the camera's view. Its recipe is authored for `authoredView` (a field of
// view and an aspect), and a taller view sees further ground, a wider one more to the sides. So each box layer's box
// is stretched and moved on the ground as the view's ground is, at the box's height, and the layer emits the more to
// stay as dense. In the authored view the recipe's boxes stay as they are.
void FitWeather(ParticleSystem& weather, const Camera& camera, Vector2 authoredView);

}  // namespace game
