#pragma once

#include <vector>

#include "engine/render/ground/ground_style.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_mode.h"

namespace engine {

class Ground;
class Mesh;

// One kind of prop to strew.
struct ScatterProp {
    Handle<Mesh> model;
    Handle<Material> material;
    int count = 10;             // places tried on the tile; those in the wrong zone or already taken stay empty
    Vector2 scale{0.8f, 1.2f};  // least and most
    std::vector<Color> tints;   // one is picked for each copy
    GroundZone on = GroundZone::Land;
    float margin = 0.25f;  // kept from the zone's edge
    int cluster = 1;       // copies that huddle at each place
    Vector2 height{0.0f};  // above the ground, least and most
    ShadowMode shadow = ShadowMode::Auto;

    RECORD(model, material, count, scale, tints, on, margin, cluster, height, shadow);
};

// Strews props over the Ground on its object, without a scene object or a collider for any of them. The layout follows
// from the seed and the tile's place, so a pooled tile looks new wherever it is put and the same when it comes back.
// Earlier props get their room first: list the large ones first.
class Scatter : public Renderer {
public:
    struct Copy {
        Matrix4 transform{1.0f};
        Color tint;
        Vector3 center{0.0f};
        float radius = 0.0f;
        float footprint = 0.0f;
        int prop = 0;
    };

    // Where the props stand now.
    std::span<const Copy> Copies();
    // What is strewn; a copy's `prop` indexes it.
    std::span<const ScatterProp> Props() const { return props; }

    Bounds WorldBounds() const override;
    void Submit(DrawListBuilder& builder) override;
    void Validate(Faults& faults) const override;

private:
    class Strewer;

    void OnCreate() override;
    Vector2 Area() const;

    std::vector<ScatterProp> props;
    int seed = 0;
    Vector2 size{0.0f};  // zero takes the Ground's

    Handle<Ground> ground;
    std::vector<Copy> copies;
    Matrix4 strewnAt{0.0f};
    Handle<GroundStyle> strewnOn;

    AUTHORED(Scatter, Renderer, props, seed, size);
};

}  // namespace engine
