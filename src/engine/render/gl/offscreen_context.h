#pragma once

namespace engine {

// Makes an OpenGL ES 3.0 context current that needs no display, and leaves it so for the rest of the program.
// Throws std::runtime_error when the machine has no driver for it.
void OpenOffscreenContext();

}  // namespace engine
