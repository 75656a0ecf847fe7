#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A soft ribbon along the way that its object has come, narrowing and fading towards its tail.
class TrailRenderer : public Renderer {
public:
    // Forgets the way so far, as after a teleport. Switching the trail off does the same.
    void Clear() { points.clear(); }

    float time = 0.4f;   // seconds that a point lasts
    float width = 0.5f;  // at the head, scaled by the object
    float endWidth = 0.0f;
    std::vector<Color> colors;  // from head to tail; none is white
    float glow = 0.0f;          // 1 adds light instead of covering
    bool isFlat = false;        // lies level instead of facing the camera
    bool isEmitting = true;

    Bounds WorldBounds() const override;
    void Submit(DrawListBuilder& builder) override;
    void DrawFlat(OverlayBatch& batch, const View& view) override;

private:
    struct Point {
        Vector3 position{0.0f};
        float age = 0.0f;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    Color ColorAt(float share) const;

    std::vector<Point> points;  // oldest first

    AUTHORED(TrailRenderer, Renderer, time, width, endWidth, colors, glow, isFlat, isEmitting);
};

}  // namespace engine
