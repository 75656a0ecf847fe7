#pragma once

#include "core/game.h"
#include "core/math/min_max_vector3.h"
#include "creatures/behaviour/state.h"

namespace game {

struct BaseBehaviourInfo;
class Creature;
class EnemyCreature;
struct MinMaxValue;

// One way in which an enemy behaves. The enemy owns it, and the settings that it reads.
class BaseBehaviourState : public Object {
public:
    BaseBehaviourState(EnemyCreature& owner, const BaseBehaviourInfo* info);

    virtual void Enter();
    // The state to go to, or None to stay.
    virtual State Tick(float deltaTime, Vector3 playerPosition) = 0;
    virtual void Exit();

protected:
    static constexpr MinMaxVector3 ANY_LEVEL_DIRECTION{{-1.f, 0.f, -1.f}, {1.f, 0.f, 1.f}};

    // Counts the frame. Once the wait is over it draws the next one from `waits` and says so.
    bool IsTimeToSteer(float deltaTime, const MinMaxValue& waits);
    // 0 for an enemy without a spawn area, which is at home anywhere.
    float DistanceFromArea(Vector3 position) const;
    // A creature without an agent keeps its movement mode.
    void MoveByAgent();
    bool CanNavigate() const;

    EnemyCreature& enemy;
    Creature& creature;
    float timePassed = 0.f;
    float waitTime = 0.f;

private:
    const BaseBehaviourInfo* baseInfo;
    float initialCreatureSpeed = 0.f;
};

}  // namespace game
