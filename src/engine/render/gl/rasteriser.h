#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace engine {

class Painter;
struct DrawList;
struct FrameDrawing;

// Makes pixels of draw lists with OpenGL ES 3.0. It needs the context that was current when it was made to stay so.
// Its calls throw std::runtime_error when the driver refuses a shader or a framebuffer.
class Rasteriser {
public:
    Rasteriser();
    ~Rasteriser();

    // The newest one alive, which is the window's. Without one, the first call starts the driver off screen.
    static Rasteriser& Current();

    Image Capture(const DrawList& list, const Vector2Int& size);
    // Opaque, whatever the cameras cleared with.
    Image CaptureScreen(const FrameDrawing& frame);
    // Draws into the context's own surface.
    void Present(const FrameDrawing& frame, bool smoothsEdges);

private:
    std::unique_ptr<Painter> painter;
    Rasteriser* previous = nullptr;
};

}  // namespace engine
