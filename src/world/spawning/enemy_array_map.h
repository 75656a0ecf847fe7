#pragma once

#include "core/game.h"
#include "core/math/array_map.h"
#include "world/spawning/spawn_area.h"

namespace game {

// The spawner's areas by cell. It owns them.
class EnemyArrayMap {
public:
    explicit EnemyArrayMap(int size) : cells(size) {}

    SpawnArea* Find(Vector2Int cell);
    // The cell must be free.
    SpawnArea& Add(std::unique_ptr<SpawnArea> area);
    // Gives the area's creatures back and destroys it.
    void Remove(SpawnArea& area, bool isNeedDestroyCreatures);
    // Oldest first, as a copy that is safe to walk while areas are removed.
    std::vector<SpawnArea*> All() const;

    // The areas on the border of a square, clockwise from its near left corner. `create` adds those that are missing.
    std::vector<SpawnArea*> GetAreasFromSquare(Vector2Int center, int halfSide,
                                               const std::function<SpawnArea&(Vector2Int)>& create);

private:
    ArrayMap<Handle<SpawnArea>> cells;
    std::vector<std::unique_ptr<SpawnArea>> areas;
};

}  // namespace game
