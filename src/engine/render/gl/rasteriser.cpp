/*
 * Turns draw lists and frames into pixels, read back as an Image or shown on the context's own
 * surface. Each job first sweeps out copies whose data is gone; frames then prepare their render
 * textures before anything is painted. Living rasterisers form a stack through newestRasteriser
 * and previous, so they must be destroyed in the reverse order of their making.
 */
#include "engine/render/gl/rasteriser.h"

#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/painter.h"

namespace engine {
namespace {

// Tied to the driver's context rather than to the application, so a reset leaves it alone.
Rasteriser* newestRasteriser = nullptr;

enum class Backing { SeeThrough, Black };

Image ReadPicture(const Framebuffer& picture, Backing backing) {
    Image image(picture.Size().x, picture.Size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.Name());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first. Swapping up to the middle is enough: of five rows, 0
    // and 4 change places, then 1 and 3, and row 2 stays.
    for (int row = 0; row < image.height / 2; ++row) {
        std::swap_ranges(image.At(0, row), image.At(0, row + 1), image.At(0, image.height - 1 - row));
    }
    for (std::uint8_t* pixel = image.pixels.data(); pixel < image.pixels.data() + image.pixels.size(); pixel += 4) {
        // Added light has colour but no alpha, which straight alpha can only show by covering a little.
        pixel[3] = backing == Backing::Black ? 255 : std::max({pixel[0], pixel[1], pixel[2], pixel[3]});
        // Undoes the multiplication by alpha: 100 at alpha 128 becomes 25500 / 128 = 199. Skipping
        // alpha 0 avoids a division by zero, and as alpha is at least the largest channel, no
        // result exceeds 255.
        for (int channel = 0; channel < 3 && pixel[3] % 255 != 0; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * 255 / pixel[3]);
        }
    }
    return image;
}

void PrepareFrame(Painter& painter, const FrameDrawing& frame) {
    painter.Sweep();
    for (const DrawList& view : frame.Views()) {
        painter.Prepare(view);
    }
    painter.Prepare(frame.overlays);
}

// The result belongs to the painter's framebuffers, so callers read or copy it at once.
const Framebuffer& PaintSmoothFrame(Painter& painter, const FrameDrawing& frame) {
    const Framebuffer& smooth = painter.Framebuffers().Get(Framebuffer::Kind::Smooth, frame.size);
    painter.Paint(frame, smooth.Name());
    const Framebuffer& picture = painter.Framebuffers().Get(Framebuffer::Kind::Picture, frame.size);
    smooth.CopyTo(picture.Name());
    return picture;
}

}  // namespace

// The painter is made first, so if that throws, newestRasteriser is still unchanged.
Rasteriser::Rasteriser() : painter(std::make_unique<Painter>()), previous(std::exchange(newestRasteriser, this)) {}

Rasteriser::~Rasteriser() {
    newestRasteriser = previous;
}

Rasteriser& Rasteriser::Current() {
    if (!newestRasteriser) {
        // Needed before the constructor, since Painter calls OpenGL while it is made. The
        // constructor also registers the new object, so later calls find it.
        OpenOffscreenContext();
        // Never destroyed: at exit the driver may be gone first.
        return *new Rasteriser();
    }
    return *newestRasteriser;
}

Image Rasteriser::Capture(const DrawList& list, const Vector2Int& size) {
    painter->Sweep();
    const Framebuffer picture(Framebuffer::Kind::Picture, size);
    painter->PaintSmoothly(list, picture);
    return ReadPicture(picture, Backing::SeeThrough);
}

Image Rasteriser::CaptureScreen(const FrameDrawing& frame) {
    PrepareFrame(*painter, frame);
    return ReadPicture(PaintSmoothFrame(*painter, frame), Backing::Black);
}

void Rasteriser::Present(const FrameDrawing& frame, bool smoothsEdges) {
    PrepareFrame(*painter, frame);
    if (smoothsEdges) {
        PaintSmoothFrame(*painter, frame).CopyTo(0);
    } else {
        // Framebuffer 0 is the context's own surface.
        painter->Paint(frame, 0);
    }
}

}  // namespace engine
