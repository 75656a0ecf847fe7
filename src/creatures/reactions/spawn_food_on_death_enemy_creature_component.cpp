/*
 * Drops a ring of food at the owner's place and gives each item a timer that shrinks it and then
 * hands it to EnemySpawner for removal.
 */
#include "creatures/reactions/spawn_food_on_death_enemy_creature_component.h"

#include "creatures/enemy/enemy_creature.h"
#include "creatures/enemy/food_drop.h"
#include "engine/tween/tweens.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(SpawnFoodOnDeathEnemyCreatureComponent);

void SpawnFoodOnDeathEnemyCreatureComponent::TrySpawnFood() {
    const Vector3 position = Owner().Position();
    const FoodDrop drop{foodTemplate, nullptr, position, explosionForce, explosionRadius, noCollisionDuration};
    const float startAngle = Angle(Owner().Forward(), RIGHT);
    for (const Handle<EnemyCreature>& food :
         drop.InRing(position + foodSpawnOffset, foodCircleRadius, amountOfFood, startAngle)) {
        RemoveLater(*food);
    }
}

// Each item's object owns its timer, which so holds whatever becomes of the enemy that dropped it.
void SpawnFoodOnDeathEnemyCreatureComponent::RemoveLater(EnemyCreature& food) const {
    // The duration is copied rather than read through this, because the dropping component may be
    // gone by then. With the defaults an item lies for 20 seconds, shrinks for 0.4 and is removed
    // at 20.4.
    Tweens::After(food.Owner(), destroyDelay, [&food, seconds = scaleDownDuration] {
        Tweens::Scale(food.Owner(), 0.f, seconds).OnComplete([&food] {
            EnemySpawner::Instance().RemoveEnemy(&food, false, false, true);
        });
    });
}

void SpawnFoodOnDeathEnemyCreatureComponent::Validate(Faults& faults) const {
    // Without food to drop, no template is needed.
    faults.Require(amountOfFood <= 0 || foodTemplate, "foodTemplate is missing");
}

}  // namespace game
