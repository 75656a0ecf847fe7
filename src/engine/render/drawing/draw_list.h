#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/drawing/view.h"
#include "engine/render/fog.h"
#include "engine/render/ground/ground_patch.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay_batch.h"
#include "engine/render/rendering.h"

namespace engine {

class GroundStyle;

// The top three rows of a matrix, as shaders read it.
using MatrixRows = std::array<Vector4, 3>;

struct DrawInstance {
    MatrixRows transform{};
    Color tint = WHITE;
    float firstBone = 0.0f;
};

enum class BatchPass { Caster, Solid, Ground, SeeThrough };

// Copies of one thing that are drawn by one call, and one more when they have an outline.
struct DrawBatch {
    BatchPass pass = BatchPass::Solid;
    std::shared_ptr<const Geometry> geometry;  // null for ground
    Geometry::Part part;
    SurfaceLook look;
    Handle<Texture> texture;
    Handle<GroundStyle> groundStyle;
    float outline = 0.0f;
    bool isSkinned = false;
    bool isMirrored = false;
    bool isInTheWay = false;  // solid props, faded for what is behind them

    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;

    // A see-through creature or faded prop lays down its depth first, so that it shows its skin and not its insides.
    bool NeedsDepthPass() const {
        return pass == BatchPass::SeeThrough && look.blend != BlendMode::Additive &&
               (isInTheWay || geometry->data.bones.size() > 1);
    }
};

// One turn of the back-to-front pass: a batch, or some runs of the flat geometry.
struct SeeThroughStep {
    static constexpr int NO_BATCH = -1;

    int batch = NO_BATCH;
    std::size_t firstRun = 0;
    std::size_t endRun = 0;
    bool isOnTop = false;
};

// Everything that is needed to rasterise one view. It refers to no scene object, so it can be kept and drawn later.
struct DrawList {
    View view;
    Lighting lighting;
    Fog fog;
    float hazeLevel = 0.0f;
    float hazeDensity = 0.0f;
    float time = 0.0f;
    bool clearsColor = true;
    Color topColor;
    Color bottomColor;

    std::vector<DrawBatch> batches;
    std::vector<DrawInstance> instances;
    std::vector<MatrixRows> bones;
    OverlayBatch flats;
    std::vector<SeeThroughStep> seeThrough;

    bool hasGround = false;
    float groundHeight = 0.0f;
    std::vector<PatchShape> patches;
    // The first runs of `flats` are the blob shadows on the ground.
    std::size_t blobRuns = 0;

    void Clear();
    RenderStats Stats() const;
};

// The screen of one frame: its cameras' views in order, and then the overlays.
struct FrameDrawing {
    Vector2Int size{0};
    // Lists past `viewCount` are kept only for their memory.
    std::vector<DrawList> views;
    std::size_t viewCount = 0;
    OverlayBatch overlays;

    std::span<const DrawList> Views() const { return {views.data(), viewCount}; }
};

}  // namespace engine
