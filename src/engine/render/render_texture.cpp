/*
 * Holds one draw list as the texture's picture and rasterises it on each ReadPixels call. The list
 * is allocated on first use and then reused; Resize only marks it as no picture.
 */
#include "engine/render/render_texture.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/rasteriser.h"

namespace engine {

REGISTER(RenderTexture);

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::Load(const ResourceFile& file) {
    return Asset::Load(file);
}

void RenderTexture::OnLoaded() {
    // Brings an authored size within the permitted sides.
    Resize(size.x, size.y);
}

void RenderTexture::Resize(int newWidth, int newHeight) {
    size = {Clamp(newWidth, 1, Image::MAX_SIDE), Clamp(newHeight, 1, Image::MAX_SIDE)};
    hasPicture = false;
    gpuId.Touch();
}

Image RenderTexture::ReadPixels() const {
    return hasPicture ? Rasteriser::Current().Capture(*picture, size) : Image(size.x, size.y);
}

DrawList& RenderTexture::BeginPicture() {
    if (!picture) {
        picture = std::make_unique<DrawList>();
    }
    hasPicture = true;
    gpuId.Touch();
    return *picture;
}

}  // namespace engine
