#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

struct DrawList;

// A see-through texture that a camera draws into. It keeps the camera's last view and rasterises it only
// when the pixels are needed: to show it on a rasterised screen, or to read it back.
// As content it is a JSON file or an inline object: {"size": [540, 960]}.
class RenderTexture : public Texture {
public:
    RenderTexture();
    ~RenderTexture() override;

    bool Load(const ResourceFile& file) override;
    int Width() const override { return size.x; }
    int Height() const override { return size.y; }
    bool IsRenderTarget() const override { return true; }

    // Forgets the picture. Sides are kept within 1 and Image::MAX_SIDE.
    void Resize(int newWidth, int newHeight);
    // The picture as it stands; wholly see-through before a camera has drawn.
    Image ReadPixels() const;

    // Hands out the list that holds the next picture.
    DrawList& BeginPicture();
    // The last picture begun, or null.
    const DrawList* Picture() const { return hasPicture ? picture.get() : nullptr; }

private:
    void OnLoaded() override;

    Vector2Int size{256, 256};
    std::unique_ptr<DrawList> picture;
    bool hasPicture = false;

    AUTHORED(RenderTexture, Texture, size);
};

}  // namespace engine
