#pragma once

#include "engine/render/image.h"

namespace workbench {

// Plays the first half of the level that is starting, by touches, and turns the hero to the camera now and then.
// Returns the frame that shows the world best: the hero's face, nothing over it, and other creatures round about.
engine::Image CaptureTellingMoment();

}  // namespace workbench
