/*
 * Empties a draw list for reuse and adds up the draw calls and triangles that its contents take.
 */
#include "engine/render/drawing/draw_list.h"

namespace engine {

void DrawList::Clear() {
    batches.clear();
    instances.clear();
    bones.clear();
    flats.Clear();
    seeThrough.clear();
    patches.clear();
    hasGround = false;
    blobRuns = 0;
}

RenderStats DrawList::Stats() const {
    RenderStats stats{static_cast<int>(flats.Runs().size()), static_cast<int>(flats.Indices().size() / 3)};
    for (const DrawBatch& batch : batches) {
        if (batch.pass == BatchPass::Caster && !hasGround) {
            continue;
        }
        // Twelve triangles in three outlined copies count as 2 calls and 72 triangles.
        const int calls = batch.outline > 0.0f || batch.NeedsDepthPass() ? 2 : 1;
        stats.drawCalls += calls;
        stats.triangles += calls * static_cast<int>(batch.part.indexCount / 3 * batch.instanceCount);
    }
    // The ground's shared pass and a gradient background count as one call and one triangle each.
    const int screenPasses = (hasGround ? 1 : 0) + (clearsColor && topColor != bottomColor ? 1 : 0);
    stats.drawCalls += screenPasses;
    stats.triangles += screenPasses;
    return stats;
}

}  // namespace engine
