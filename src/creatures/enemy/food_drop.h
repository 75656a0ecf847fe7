#pragma once

#include "core/game.h"

namespace game {

class EnemyCreature;

// Throws food out of something that was killed, felled or harvested.
struct FoodDrop {
    Handle<EnemyCreature> food;  // a template
    Handle<SceneObject> parent;
    Vector3 source;  // where the push comes from
    float force = 0.f;
    float radius = 0.f;               // at which the push has faded; 0 does not fade
    float noCollisionDuration = 0.f;  // seconds until it can be eaten

    // Makes one item and puts it into play.
    EnemyCreature& At(Vector3 position) const;
    // Evenly on a level circle, the first at `startDegrees` from +x towards +z.
    std::vector<Handle<EnemyCreature>> InRing(Vector3 centre, float ringRadius, int count, float startDegrees) const;
};

}  // namespace game
