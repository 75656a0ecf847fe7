/*
 * Picks the level's food materials and turns cell numbers into a window and world positions, while
 * Validate reports settings that the spawning code cannot work with.
 */
#include "world/spawning/generation_info.h"

#include "world/chunks/components/on_reply_component.h"

namespace game {

void GenerationInfo::SetupRandomMaterials(const OnReplyComponent* replyComponent) {
    const bool isReplaced = replyComponent && !replyComponent->enemiesMaterials.empty();
    // A missing component or an empty list falls back to the authored materials, which are
    // themselves left unchanged.
    currentMaterials = isReplaced ? replyComponent->enemiesMaterials : materials;
}

GridWindow GenerationInfo::WindowAround(Vector2Int cell) const {
    return GridWindow::Around(cell, xViewDistance, yViewDistance.x, yViewDistance.y);
}

Vector3 GenerationInfo::CellCenter(Vector2Int cell) const {
    const Vector2 center = Vector2(cell) * size;
    // Truncation goes towards zero on both axes: with size 2.5, cell (3, -3) gives 7.5 and -7.5,
    // so its centre is (7, 0, -7).
    return {std::trunc(center.x), 0.f, std::trunc(center.y)};
}

void GenerationInfo::Validate(Faults& faults) const {
    faults.Require(size > 0.f && sizeOfGrid > 0.f, "size and sizeOfGrid must be above 0");
    faults.Require(xViewDistance >= 0 && yViewDistance.x >= 0 && yViewDistance.y >= 0,
                   "the view distances must not be negative");
    faults.Require(!specifyHunterSpawn || spawnHunterEvery >= 1, "spawnHunterEvery must be at least 1");
    faults.Require(!isWithHunter || hunterTemplate || !hunterTemplates.empty(), "isWithHunter needs a hunter template");
    for (const HunterChanceSpawn& hunter : hunterTemplates) {
        faults.Require(static_cast<bool>(hunter.hunterTemplate), "each of hunterTemplates needs a template");
    }
}

}  // namespace game
