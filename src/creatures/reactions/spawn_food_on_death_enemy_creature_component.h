#pragma once

#include "core/game.h"
#include "creatures/reactions/base_enemy_creature_component.h"

namespace game {

class EnemyCreature;

// Throws out a ring of food, which can be eaten after a moment and shrinks away when it is left lying.
// It needs no enemy: a falling tree uses one too.
class SpawnFoodOnDeathEnemyCreatureComponent : public BaseEnemyCreatureComponent {
public:
    void CreatureDeath() override { TrySpawnFood(); }
    void TrySpawnFood();

    void Validate(Faults& faults) const override;

private:
    void RemoveLater(EnemyCreature& food) const;

    Handle<EnemyCreature> foodTemplate;
    int amountOfFood = 0;
    float foodCircleRadius = 0.f;
    Vector3 foodSpawnOffset;
    float explosionForce = 0.f;
    float explosionRadius = 0.f;
    float noCollisionDuration = 0.f;
    float scaleDownDuration = 0.4f;
    float destroyDelay = 20.f;

    AUTHORED(SpawnFoodOnDeathEnemyCreatureComponent, BaseEnemyCreatureComponent, foodTemplate, amountOfFood,
             foodCircleRadius, foodSpawnOffset, explosionForce, explosionRadius, noCollisionDuration, scaleDownDuration,
             destroyDelay);
};

}  // namespace game
