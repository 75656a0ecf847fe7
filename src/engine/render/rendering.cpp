/*
 * Builds one frame's draw lists from cameras and overlays and keeps them, with the statistics, in
 * one global state. DrawFrame renders each camera, then builds the views of cameras without a
 * target texture, then the screen overlays, and at the end turns the gathered counts into the last
 * frame's. CaptureScreen draws from the same stored frame, so it shows what DrawFrame built unless
 * the screen has changed size since.
 */
#include "engine/render/rendering.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/gl/rasteriser.h"
#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

struct RenderingState {
    FrameDrawing frame;
    RenderStats lastStats;
    RenderStats gatheredStats;
    std::vector<Camera*> cameras;
    std::vector<Overlay*> overlays;
};

Global<RenderingState> rendering;

// Keeps the list in order of the key, and equals in order of arrival.
template <class T, class Key>
void InsertInOrder(std::vector<T*>& list, T* entry, Key key) {
    list.insert(std::ranges::upper_bound(list, key(entry), {}, key), entry);
}

void BuildScreenViews(FrameDrawing& frame) {
    std::vector<Camera*>& cameras = rendering->cameras;
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        if (!camera->targetTexture) {
            InsertInOrder(cameras, camera, [](const Camera* each) { return each->order; });
        }
    }
    frame.viewCount = 0;
    // The list grows but never shrinks, so entries from earlier frames stay in it and viewCount
    // tells how many belong to this one.
    frame.views.resize(std::max(frame.views.size(), cameras.size()));
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        // A camera is left out when one after it clears more than depth. With a Depth camera last
        // of three and another clear mode on the second, the first is skipped and the other two
        // are built.
        const bool isPaintedOver = std::any_of(
            camera + 1, cameras.end(), [](const Camera* later) { return later->clearMode != ClearMode::Depth; });
        if (!isPaintedOver) {
            DrawListBuilder::Shared().Build(**camera, Screen::Aspect(), frame.views[frame.viewCount++]);
        }
    }
}

void BuildScreenOverlays(FrameDrawing& frame) {
    rendering->overlays.clear();
    for (Overlay* overlay : Overlay::Shown()) {
        if (overlay->Placement().space == OverlaySpace::Screen) {
            InsertInOrder(rendering->overlays, overlay,
                          [](const Overlay* each) { return each->Placement().sortingOrder; });
        }
    }
    frame.overlays.Clear();
    for (Overlay* overlay : rendering->overlays) {
        // Each overlay starts without a clip, or one left set by the overlay before would cut it.
        frame.overlays.ClearClip();
        overlay->Draw(frame.overlays);
    }
}

void BuildScreen(FrameDrawing& frame) {
    frame.size = {Screen::Width(), Screen::Height()};
    BuildScreenViews(frame);
    BuildScreenOverlays(frame);
}

}  // namespace

void Rendering::DrawFrame() {
    for (Camera* camera : Camera::All()) {
        camera->Render();
    }
    FrameDrawing& frame = rendering->frame;
    BuildScreen(frame);
    for (const DrawList& view : frame.Views()) {
        Count(view.Stats());
    }
    // Three indices make a triangle, so 12 indices count as 4; each run counts as a draw call.
    Count({static_cast<int>(frame.overlays.Runs().size()), static_cast<int>(frame.overlays.Indices().size() / 3)});
    // Counts that arrive between two calls of DrawFrame go into the later one's total, as
    // gathering restarts from zero here.
    rendering->lastStats = std::exchange(rendering->gatheredStats, {});
}

const FrameDrawing& Rendering::LastFrame() {
    return rendering->frame;
}

RenderStats Rendering::Stats() {
    return rendering->lastStats;
}

void Rendering::Count(const RenderStats& stats) {
    rendering->gatheredStats.drawCalls += stats.drawCalls;
    rendering->gatheredStats.triangles += stats.triangles;
}

Image Rendering::CaptureScreen() {
    FrameDrawing& frame = rendering->frame;
    if (frame.size != Vector2Int(Screen::Width(), Screen::Height())) {
        BuildScreen(frame);
    }
    return Rasteriser::Current().CaptureScreen(frame);
}

bool Rendering::SaveScreenshot(const std::filesystem::path& pngFile) {
    return CaptureScreen().SavePng(pngFile);
}

}  // namespace engine
