#pragma once

#include <span>
#include <vector>

#include "engine/object/handle.h"
#include "engine/render/overlay_batch.h"

namespace engine {

// A part of a texture, in texture coordinates.
struct TextureRegion {
    Handle<Texture> texture;
    Rect uv{0, 0, 1, 1};

    // The coordinates of `point` when the region is spread over `area`.
    Vector2 Map(const Rect& area, Vector2 point) const {
        return uv.Min() + (point - area.Min()) / area.Size() * uv.Size();
    }
};

// The flat geometry of one graphic. Clearing it keeps its memory.
class QuadMesh {
public:
    // Quads that follow each other and share a texture.
    struct Piece {
        Handle<Texture> texture;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Clear();
    // Each spreads the region over `area` and adds a part of it, with the colours and edges of `look`.
    void AddRect(const TextureRegion& region, const Rect& area, const Rect& part, const OverlayVertex& look);
    // The triangle between the area's middle and two points.
    void AddWedge(const TextureRegion& region, const Rect& area, Vector2 from, Vector2 to, const OverlayVertex& look);

    std::span<const Piece> Pieces() const { return pieces; }
    std::span<const OverlayVertex> CornersOf(const Piece& piece) const { return {&corners[piece.first], piece.count}; }

private:
    void AddQuad(const TextureRegion& region, const Rect& area, const Vector2 (&points)[4], OverlayVertex look);

    std::vector<OverlayVertex> corners;
    std::vector<Piece> pieces;
};

}  // namespace engine
