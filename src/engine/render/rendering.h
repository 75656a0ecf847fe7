#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace engine {

struct FrameDrawing;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Turns the loaded scenes into pictures. Every frame is culled and sorted into draw lists, which needs no graphics
// card; pixels are made from them only by a window or on request, and the first request starts the graphics driver.
// Where there is none, a request throws std::runtime_error.
class Rendering {
public:
    // The frame loop's step: builds the draw lists of all enabled cameras and the screen's overlays.
    static void DrawFrame();
    // What the last DrawFrame built for the screen.
    static const FrameDrawing& LastFrame();
    // What rasterising the last frame takes, cameras rendered on demand included.
    static RenderStats Stats();

    // The screen as the last frame left it, with smooth edges.
    static Image CaptureScreen();
    [[nodiscard]] static bool SaveScreenshot(const std::filesystem::path& pngFile);

    // Counts a view that was built outside DrawFrame towards this frame's statistics.
    static void Count(const RenderStats& stats);
};

}  // namespace engine
