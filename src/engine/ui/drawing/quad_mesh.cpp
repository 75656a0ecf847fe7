/*
 * Stores quads as runs of corners in one array, with a new piece begun whenever the texture
 * differs from that of the last quad.
 */
#include "engine/ui/drawing/quad_mesh.h"

namespace engine {

void QuadMesh::Clear() {
    corners.clear();
    pieces.clear();
}

void QuadMesh::AddRect(const TextureRegion& region, const Rect& area, const Rect& part, const OverlayVertex& look) {
    if (part.width <= 0 || part.height <= 0) return;
    AddQuad(region, area, {part.Min(), {part.x, part.Max().y}, part.Max(), {part.Max().x, part.y}}, look);
}

void QuadMesh::AddWedge(const TextureRegion& region, const Rect& area, Vector2 from, Vector2 to,
                        const OverlayVertex& look) {
    // The second point is given twice, so a triangle also takes four corners and can share a piece
    // with rectangles.
    AddQuad(region, area, {area.Center(), from, to, to}, look);
}

void QuadMesh::AddQuad(const TextureRegion& region, const Rect& area, const Vector2 (&points)[4], OverlayVertex look) {
    // Only the last piece is compared, so textures A, B, A make three pieces and keep the drawing
    // order.
    if (pieces.empty() || pieces.back().texture != region.texture)
        pieces.push_back({region.texture, corners.size(), 0});
    for (const Vector2& point : points) {
        look.position = Vector3(point, 0);
        look.uv = region.Map(area, point);
        corners.push_back(look);
        ++pieces.back().count;
    }
}

}  // namespace engine
