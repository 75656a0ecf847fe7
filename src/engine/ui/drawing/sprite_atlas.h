#pragma once

#include "engine/ui/drawing/quad_mesh.h"

namespace engine {

struct Image;

// Gathers the interface's pictures on shared pages, so that they are drawn together.
class SpriteAtlas {
public:
    static constexpr int LONGEST_SIDE = 512;

    // The picture stays until the application is reset.
    static TextureRegion Add(const Image& picture);
    // For plain rectangles.
    static TextureRegion White();
};

}  // namespace engine
