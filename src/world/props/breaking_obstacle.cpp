/*
 * Passes the first hard enough hit on one part to all the parts, then raises OnBreak.
 */
#include "world/props/breaking_obstacle.h"

#include "creatures/creature/part_lists.h"
#include "world/props/breaking_obstacle_part.h"

namespace game {

REGISTER(BreakingObstacle);

void BreakingObstacle::OnCreate() {
    CollectIfEmpty(breakingParts, Owner());
    for (const Handle<BreakingObstaclePart>& part : breakingParts) {
        part->OnCollide.Add(this, &BreakingObstacle::Part_OnCollide);
    }
}

void BreakingObstacle::Part_OnCollide(Vector3 velocity, Vector3 point) {
    // A speed equal to the minimum does break it. The flag is set before the parts are, so a later
    // hit cannot start a second break.
    if (isBreaking || Length(velocity) < minVelocityForBreak) return;
    isBreaking = true;
    for (const Handle<BreakingObstaclePart>& part : breakingParts) part->Break(velocity, point);
    OnBreak.Raise(point);
}

}  // namespace game
