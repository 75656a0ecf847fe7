/*
 * Takes the pieces of each graphic's mesh into the world, dims them and gathers them in layers,
 * one for each draw with its own texture and clip. Add relies on being called from back to front,
 * because a layer's index is its place in the drawing order. Flush hands the layers on in that
 * order and empties them, but keeps their vectors for the next canvas.
 */
#include "engine/ui/drawing/quad_queue.h"

#include <algorithm>
#include <limits>

#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Global<QuadQueue> sharedQuadQueue;

// Both factors are in 256ths.
void Dim(PackedColor& color, unsigned brightness, unsigned alpha) {
    // A factor of 256 leaves a channel as it is, since 255 * 256 >> 8 is 255, while 128 turns 255
    // into 127.
    color.r = static_cast<std::uint8_t>(color.r * brightness >> 8);
    color.g = static_cast<std::uint8_t>(color.g * brightness >> 8);
    color.b = static_cast<std::uint8_t>(color.b * brightness >> 8);
    color.a = static_cast<std::uint8_t>(color.a * alpha >> 8);
}

// Takes the corners into the world, and returns their bounds in x and y.
Rect MoveToWorld(std::span<OverlayVertex> corners, const Matrix4& toWorld) {
    const Vector3 right(toWorld[0]);
    const Vector3 up(toWorld[1]);
    const Vector3 origin(toWorld[3]);
    // The bounds start inside out, so that the first corner sets both of them.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (OverlayVertex& corner : corners) {
        corner.position = origin + right * corner.position.x + up * corner.position.y;
        min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
        max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

QuadQueue& QuadQueue::Shared() {
    return *sharedQuadQueue;
}

void QuadQueue::Add(Graphic& graphic, const Placement& placement) {
    // The cast rounds down, so an alpha below 1/256 becomes 0 and the graphic is skipped before
    // its mesh is built.
    const auto alpha = static_cast<unsigned>(256 * Clamp01(graphic.Alpha()) * placement.alpha);
    const auto brightness = static_cast<unsigned>(256 * Clamp01(graphic.Brightness()));
    if (alpha == 0 || SqrLength(Vector3(placement.toWorld[0])) == 0) return;

    const QuadMesh& mesh = graphic.Mesh(placement.density);
    const Rect view = placement.clip.value_or(Rect::FromCorners(Vector2(0), Screen::Size()));
    for (const QuadMesh::Piece& piece : mesh.Pieces()) {
        placed.assign(mesh.CornersOf(piece).begin(), mesh.CornersOf(piece).end());
        const Rect box = MoveToWorld(placed, placement.toWorld);
        // World bounds can be compared with the view only on screen. Elsewhere a piece is dropped
        // only for want of a texture.
        if (!piece.texture || (placement.isOnScreen && !box.Overlaps(view))) continue;
        if (alpha < 256 || brightness < 256) {
            for (OverlayVertex& corner : placed) {
                Dim(corner.color, brightness, alpha);
                Dim(corner.outlineColor, brightness, alpha);
            }
        }
        Layer& layer = LayerFor(piece.texture, box, placement);
        layer.corners.insert(layer.corners.end(), placed.begin(), placed.end());
        layer.boxes.push_back(box);
    }
}

void QuadQueue::Flush(OverlayBatch& batch) {
    for (Layer& layer : std::span(layers).first(layerCount)) {
        ApplyClip(batch, layer.clip);
        batch.AddQuads(layer.texture, layer.corners);
        layer.corners.clear();
        layer.boxes.clear();
    }
    layerCount = 0;
}

QuadQueue::Layer& QuadQueue::LayerFor(const Texture* texture, const Rect& box, const Placement& placement) {
    Layer* lowestMatch = nullptr;
    // Looks from the topmost layer downwards and stops at the first with a box that overlaps the
    // new one, since going below it would change what covers what. That layer itself may still be
    // joined, as its newer quads come after its older ones. With texture A in layer 0 and B in
    // layer 1, another A joins layer 0 if it is clear of B's boxes, and otherwise opens layer 2.
    // Off screen only the topmost layer is considered.
    for (std::size_t i = layerCount; i-- > 0;) {
        Layer& layer = layers[i];
        if (layer.texture == texture && layer.clip == placement.clip) lowestMatch = &layer;
        const auto overlaps = [&box](const Rect& other) { return other.Overlaps(box); };
        if (i == 0 || !placement.isOnScreen || std::ranges::any_of(layer.boxes, overlaps)) break;
    }
    if (lowestMatch) return *lowestMatch;

    if (layerCount == layers.size()) layers.emplace_back();
    Layer& layer = layers[layerCount++];
    layer.texture = texture;
    layer.clip = placement.clip;
    return layer;
}

void ApplyClip(OverlayBatch& batch, const std::optional<Rect>& clip) {
    if (clip) {
        batch.SetClip(clip->Min(), clip->Max());
    } else {
        batch.ClearClip();
    }
}

}  // namespace engine
