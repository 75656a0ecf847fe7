/*
 * Leaves a fading ribbon behind a moving object. Each late update ages the stored points, drops
 * the expired ones and, while emitting, adds one at the object's position. Submit offers the
 * ribbon when it is in view, and DrawFlat joins neighbouring points into quads, which relies on
 * their order from oldest to newest.
 */
#include "engine/particles/trail_renderer.h"

#include <array>

#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/drawing/shape_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float TRAIL_POINT_SPACING = 0.12f;

}  // namespace

REGISTER(TrailRenderer);

void TrailRenderer::OnLateUpdate() {
    for (Point& point : points) {
        point.age += Time::Delta();
    }
    std::erase_if(points, [this](const Point& point) { return point.age >= time; });
    if (!isEmitting) {
        return;
    }
    // The newest point follows the object until it is far enough from the one before to stay.
    if (points.size() >= 2 &&
        Distance(points.back().position, points[points.size() - 2].position) < TRAIL_POINT_SPACING) {
        points.pop_back();
    }
    points.push_back({Owner().Position(), 0.0f});
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Owner().Position(), ZERO};
    for (const Point& point : points) {
        bounds.Encapsulate(point.position);
    }
    // The ribbon reaches half its width to each side, so a whole width leaves room to spare. A
    // mirrored object has a negative scale, hence the abs.
    bounds.extents += std::max(width, endWidth) * std::abs(Owner().WorldScale().x);
    return bounds;
}

void TrailRenderer::Submit(DrawListBuilder& builder) {
    if (points.size() >= 2 && builder.CurrentView().frustum.Touches(WorldBounds())) {
        MarkVisible();
        builder.AddFlat(*this, points.back().position);
    }
}

Color TrailRenderer::ColorAt(float share) const {
    Color color = WHITE;
    if (!colors.empty()) {
        // With three colours and a share of 0.75, place is 1.5, halfway between the second and
        // third. At a share of 1 the min keeps the index on the last colour.
        const float place = share * static_cast<float>(colors.size() - 1);
        const auto before = static_cast<std::size_t>(place);
        color =
            Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - static_cast<float>(before));
    }
    return color.WithAlpha(color.a * (1.0f - share * share));
}

void TrailRenderer::DrawFlat(OverlayBatch& batch, const View& view) {
    std::array<OverlayVertex, 4> quad;
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Measured from the point before to the point after, which evens out bends; an end point
        // uses its one neighbour.
        const Vector3 along =
            points[std::min(index + 1, points.size() - 1)].position - points[index == 0 ? 0 : index - 1].position;
        const float share = Clamp01(points[index].age / std::max(time, 1e-3f));
        const Vector3 side = Normalized(Cross(along, isFlat ? UP : view.forward)) * 0.5f *
                             Lerp(width, endWidth, share) * Owner().WorldScale().x;
        // A quad starts on the edge where the last one ended, so the strip has no gaps. The first
        // point only sets an edge.
        quad[0] = quad[3];
        quad[1] = quad[2];
        quad[2] = {.position = points[index].position + side,
                   .uv = ShapeAtlas::Coordinates(ShapeAtlas::RIBBON, {0.0f, 1.0f}),
                   .color = ColorAt(share),
                   .glow = glow};
        quad[3] = quad[2];
        quad[3].position = points[index].position - side;
        quad[3].uv = ShapeAtlas::Coordinates(ShapeAtlas::RIBBON, {0.0f, -1.0f});
        if (index > 0) {
            batch.AddQuads(&ShapeAtlas::Sheet(), quad);
        }
    }
}

}  // namespace engine
