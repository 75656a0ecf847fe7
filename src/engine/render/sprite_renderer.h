#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Texture;

// Draws an unlit picture in the world, centred on its object in the object's x-y plane, seen from both sides.
class SpriteRenderer : public Renderer {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    Handle<Texture> sprite;  // empty is a plain rectangle
    Color color = WHITE;
    Vector2 size{0.0f};  // in local units; zero takes the picture's native size at PIXELS_PER_UNIT
    bool flipX = false;
    bool facesCamera = false;
    float glow = 0.0f;  // 1 adds light instead of covering
    // Copies of the picture beside it, on either side along x, every other one mirrored so that they join without a
    // seam: a backdrop that runs on past the sides of a wide screen.
    int sideCopies = 0;

    Bounds WorldBounds() const override;
    void Submit(DrawListBuilder& builder) override;
    void DrawFlat(OverlayBatch& batch, const View& view) override;

    void Validate(Faults& faults) const override;

private:
    Vector2 HalfSize() const;

    AUTHORED(SpriteRenderer, Renderer, sprite, color, size, flipX, facesCamera, glow, sideCopies);
};

}  // namespace engine
