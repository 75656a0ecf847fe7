#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/shadow_mode.h"

namespace engine {

class Camera;
class KeptInSight;
class Overlay;
class Renderer;

// One copy of a model, as a renderer hands it in.
struct ModelDraw {
    const std::shared_ptr<const Geometry>& geometry;
    const Matrix4& transform;
    // A sphere around it, in world space.
    Vector3 center{0.0f};
    float radius = 0.0f;
    int part = 0;
    const Material* material = nullptr;
    Color tint = WHITE;
    std::span<const Matrix4> skin{};
    ShadowMode shadow = ShadowMode::Auto;
    float shadowSize = 1.0f;
    int sortingOrder = 0;
};

// Gathers what one camera sees into a DrawList: it culls, groups equal things into batches, places shadows
// and sorts what is see-through. Its working memory is kept from one view to the next.
class DrawListBuilder {
public:
    // The one builder that all views share.
    static DrawListBuilder& Shared();

    void Build(const Camera& camera, float aspect, DrawList& target);

    // For renderers, during Build.
    const View& CurrentView() const { return list->view; }
    // Whether a model within this sphere, or its shadow, may show.
    bool MayShow(const Vector3& center, float radius) const {
        return list->view.frustum.Touches(center, radius * SHADOW_REACH);
    }
    void AddModel(const ModelDraw& draw);
    void AddGround(Handle<GroundStyle> style, const Matrix4& unitSquareToWorld);
    // Has the renderer's DrawFlat called in its turn.
    void AddFlat(Renderer& renderer, const Vector3& position);

private:
    static constexpr float SHADOW_REACH = 1.6f;

    struct Placed {
        DrawInstance instance;
        int batch = 0;
    };
    struct Blob {
        Vector3 foot{0.0f};
        Vector3 across{0.0f};
        Vector3 along{0.0f};
        float strength = 1.0f;
        bool isContact = false;
    };
    // Exactly one of batch, renderer and overlay is set.
    struct Turn {
        int sortingOrder = 0;
        float depth = 0.0f;
        std::size_t arrival = 0;
        int batch = SeeThroughStep::NO_BATCH;
        Renderer* renderer = nullptr;
        Overlay* overlay = nullptr;
        bool isOnTop = false;
    };

    void Begin(const Camera& camera, float aspect);
    void AddOverlays(const Camera& camera);
    void AddShadow(const ModelDraw& draw, const DrawInstance& instance, bool isSeeThrough);
    void AddBlob(const ModelDraw& draw, bool isContact, float strength);
    void AddTurn(Turn turn, const Vector3& position);
    int BatchFor(BatchPass pass, const ModelDraw& draw, const SurfaceLook& look);
    void Place(int batch, const DrawInstance& instance);

    void GroupInstances();
    void GatherPatches(const Camera& camera);
    void DrawBlobs();
    void DrawTurns();
    void AddFlatStep(std::size_t firstRun, bool isOnTop);

    DrawList* list = nullptr;
    const KeptInSight* subject = nullptr;
    std::vector<Placed> placed;
    std::vector<Blob> blobs;
    std::vector<Turn> turns;
};

}  // namespace engine
