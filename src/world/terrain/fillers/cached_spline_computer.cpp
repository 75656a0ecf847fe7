/*
 * Creates splines under their authored parents, shapes them, and hands them to the enemy variants
 * of the tile's generation points. The tile reads these when it generates enemies, so the filler
 * has to run before that.
 */
#include "world/terrain/fillers/cached_spline_computer.h"

#include "engine/spline/spline.h"
#include "world/terrain/ground_chunk.h"

namespace game {

REGISTER(CachedSplineComputer);

void CachedSplineComputer::FillCollections(GroundChunk& tile) {
    auto& points = tile.GetMultiplyEnemyCreatureGenerationInfo().multiplyEnemyGenerationPoint;
    for (const CachedSplineComputerData& entry : cachedObjects) {
        for (size_t i = 0; i < entry.splineInfo.size(); ++i) {
            // The at() calls throw if a parallel list is shorter than splineInfo.
            Spline& spline = Place(*entry.splineTemplate, entry.positionInfo.at(i), *entry.parent.at(i));
            spline.SetPoints(entry.splineInfo[i].pointPosition, SplineSpace::Local);
            spline.SetNormals(entry.splineInfo[i].pointNormal);

            const Vector2Int index = entry.multiplyEnemyCreatureIndex.at(i);
            // An index of (2, 1) gives the spline to the second variant of the third generation
            // point; (-1, 0) gives it to none.
            if (index.x >= 0) points.at(index.x).multiplyEnemyTemplates.at(index.y).item.splineComputer = spline;
        }
    }
}

void CachedSplineComputer::Validate(Faults& faults) const {
    for (const CachedSplineComputerData& entry : cachedObjects) {
        const size_t count = entry.splineInfo.size();
        faults.Require(static_cast<bool>(entry.splineTemplate), "each entry needs a template");
        faults.Require(entry.parent.size() == count && entry.positionInfo.size() == count &&
                           entry.multiplyEnemyCreatureIndex.size() == count,
                       "an entry's four lists must be equally long");
    }
}

}  // namespace game
