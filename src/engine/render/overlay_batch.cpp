/*
 * Collects quads into one vertex and one index list, split into runs that each have a single
 * texture and clip. AddRectangle builds its corners and passes them to AddQuads, which has RunFor
 * continue the last run or open a new one. A clip applies to quads added after it is set.
 */
#include "engine/render/overlay_batch.h"

#include <array>

#include "engine/render/texture.h"

namespace engine {

void OverlayBatch::SetClip(const Vector2& min, const Vector2& max) {
    clip = Vector4(min, max);
}

void OverlayBatch::ClearClip() {
    clip = NO_CLIP;
}

void OverlayBatch::AddQuads(const Texture* texture, std::span<const OverlayVertex> corners) {
    // Corners beyond the last whole quad are dropped: 10 corners make 2 quads.
    const auto quads = static_cast<std::uint32_t>(corners.size() / 4);
    if (quads == 0) {
        return;
    }
    // Must come before the indices are appended, as a new run takes the current index count as its
    // start.
    RunFor(texture).indexCount += quads * 6;
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.begin() + quads * 4);
    for (; first < vertices.size(); first += 4) {
        // Two triangles share the diagonal: a quad starting at vertex 4 gives 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void OverlayBatch::AddRectangle(const Texture* texture, const Vector3& center, const Vector3& right, const Vector3& up,
                                const Vector2& uvMin, const Vector2& uvMax, const Color& color, float glow) {
    OverlayVertex corner;
    corner.color = color;
    corner.glow = glow;
    const auto at = [&corner](const Vector3& position, float u, float v) {
        corner.position = position;
        corner.uv = {u, v};
        return corner;
    };
    AddQuads(texture, std::array{at(center - right - up, uvMin.x, uvMin.y), at(center - right + up, uvMin.x, uvMax.y),
                                 at(center + right + up, uvMax.x, uvMax.y), at(center + right - up, uvMax.x, uvMin.y)});
}

void OverlayBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    closedRuns = 0;
    ClearClip();
}

std::size_t OverlayBatch::Cut() {
    closedRuns = runs.size();
    return closedRuns;
}

OverlayBatch::Run& OverlayBatch::RunFor(const Texture* texture) {
    // The first test also covers an empty list, which keeps back() from being called on it.
    if (runs.size() == closedRuns || lastTexture != texture || runs.back().clip != clip) {
        runs.push_back(
            {Handle<Texture>(const_cast<Texture*>(texture)), clip, static_cast<std::uint32_t>(indices.size()), 0});
        lastTexture = texture;
    }
    return runs.back();
}

}  // namespace engine
