#pragma once

namespace engine {

// The built-in ways in which a tween speeds up and slows down. For any other, give it a Curve.
enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack };

// How far along a movement is after `fraction` (0 to 1) of its time. The Back easings overshoot.
float Ease(Easing easing, float fraction);

}  // namespace engine
