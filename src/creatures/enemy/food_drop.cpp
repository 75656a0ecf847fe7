/*
 * Makes food items from a template and pushes them away from a source, singly or as a ring. Each
 * item starts with its contacts locked, so it cannot be eaten in the instant it appears, and a
 * timer unlocks it after noCollisionDuration.
 */
#include "creatures/enemy/food_drop.h"

#include "core/extensions/vectors.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/physics/body.h"
#include "engine/tween/tweens.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

EnemyCreature& FoodDrop::At(Vector3 position) const {
    EnemyCreature& item = Instantiate(*food, position, NO_ROTATION, parent);
    item.SetIsPregenerated(true);
    item.SetIsCollisionLocked(true);
    item.ToggleRenderers(true);
    EnemySpawner::Instance().RegisterExtraEnemy(&item);
    if (Body* body = item.GetCreature().Rigidbody()) {
        // A kinematic body ignores forces, so this must come before the push.
        body->SetKinematic(false);
        body->AddExplosionForce(force, source, radius);
    }

    Tweens::After(&item, noCollisionDuration, [&item] {
        item.SetIsCollisionLocked(false);
        // A touch that began while it was locked would never be reported again.
        item.GetCollider()->SetEnabled(false);
        item.GetCollider()->SetEnabled(true);
    });
    return item;
}

std::vector<Handle<EnemyCreature>> FoodDrop::InRing(Vector3 centre, float ringRadius, int count,
                                                    float startDegrees) const {
    std::vector<Handle<EnemyCreature>> ring;
    for (int i = 0; i < count; ++i) {
        // Four items from 45 degrees land at 45, 135, 225 and 315. A count of zero never reaches
        // the division and gives an empty ring.
        const float degrees = startDegrees + 360.f * static_cast<float>(i) / static_cast<float>(count);
        ring.emplace_back(
            At(centre + Extensions::RotatePointByYAxis(RIGHT * ringRadius, degrees * DEGREES_TO_RADIANS)));
    }
    return ring;
}

}  // namespace game
