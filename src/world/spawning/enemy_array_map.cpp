/*
 * Keeps two views of the same areas: a list that owns them and a grid of handles for lookup by
 * cell. Remove does not clear the cell, so Find relies on the handle reading as null once its area
 * is destroyed.
 */
#include "world/spawning/enemy_array_map.h"

namespace game {

SpawnArea* EnemyArrayMap::Find(Vector2Int cell) {
    return cells[cell];
}

SpawnArea& EnemyArrayMap::Add(std::unique_ptr<SpawnArea> area) {
    cells[area->CellPosition()] = area.get();
    return *areas.emplace_back(std::move(area));
}

void EnemyArrayMap::Remove(SpawnArea& area, bool isNeedDestroyCreatures) {
    // This must come before the erase, which frees the area and leaves the reference dangling.
    area.DestroyArea(isNeedDestroyCreatures);
    std::erase_if(areas, [&area](const std::unique_ptr<SpawnArea>& other) { return other.get() == &area; });
}

std::vector<SpawnArea*> EnemyArrayMap::All() const {
    std::vector<SpawnArea*> all;
    for (const std::unique_ptr<SpawnArea>& area : areas) all.push_back(area.get());
    return all;
}

std::vector<SpawnArea*> EnemyArrayMap::GetAreasFromSquare(Vector2Int center, int halfSide,
                                                          const std::function<SpawnArea&(Vector2Int)>& create) {
    std::vector<SpawnArea*> border;
    // Around (5, 5) with half side 1 the walk starts at (4, 4) and visits 8 cells, each corner
    // once.
    Vector2Int cell = center - halfSide;
    for (const Vector2Int& step : {Vector2Int(0, 1), Vector2Int(1, 0), Vector2Int(0, -1), Vector2Int(-1, 0)}) {
        for (int i = 0; i < 2 * halfSide; ++i, cell += step) {
            SpawnArea* area = Find(cell);
            border.push_back(area ? area : &create(cell));
        }
    }
    return border;
}

}  // namespace game
