#pragma once

#include <optional>
#include <vector>

#include "engine/ui/drawing/quad_mesh.h"

namespace engine {

class Graphic;

// Takes graphics from back to front and hands them on in few draw calls: a graphic joins an earlier one of the same
// texture whenever it overlaps nothing that was queued between them.
class QuadQueue {
public:
    struct Placement {
        Matrix4 toWorld{1};
        float density = 1;
        float alpha = 1;
        std::optional<Rect> clip;
        bool isOnScreen = false;  // only then do world x and y tell what overlaps
    };

    // The one queue, which is empty between canvases.
    static QuadQueue& Shared();

    void Add(Graphic& graphic, const Placement& placement);
    void Flush(OverlayBatch& batch);

private:
    struct Layer {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        std::vector<OverlayVertex> corners;
        std::vector<Rect> boxes;
    };

    Layer& LayerFor(const Texture* texture, const Rect& box, const Placement& placement);

    std::vector<Layer> layers;  // those past `layerCount` are kept for their memory
    std::size_t layerCount = 0;
    std::vector<OverlayVertex> placed;
};

// Sets the batch's clip, or clears it.
void ApplyClip(OverlayBatch& batch, const std::optional<Rect>& clip);

}  // namespace engine
