#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"

namespace game {

class Creature;

// What eating does to the player's creature: a burst of speed that wears off, a size that stays, a fuller shape.
// A count of 0 turns its part off.
class PlayerGrowth : public Object {
public:
    void Attach(Creature& owner);
    void Update(float deltaTime);

    void IncreaseMultiplier();
    void IncreaseSize();
    void IncreaseBlendShape(int creaturesConsumed);

    void Validate(Faults& faults) const override;

private:
    void StartDecay();

    Vector3 initialScale = ONE;
    MinMaxValue minMaxSpeedMultiplier;
    int creaturesConsumedForMaxMultiplier = 0;
    float timeForSpeedMultiplierToDecay = 0.f;
    float timeOfSpeedMultiplierDecay = 0.f;
    MinMaxValue minMaxSizeMultiplier;
    int creaturesConsumedForMaxSize = 0;
    MinMaxValue minMaxBlendShape;
    int creatureConsumedForMaxBlendShape = 0;

    Handle<Creature> creature;
    float sizeMultiplier = 1.f;
    float timePassedSinceMultiplying = 0.f;
    bool isDecaying = true;

public:
    RECORD(initialScale, minMaxSpeedMultiplier, creaturesConsumedForMaxMultiplier, timeForSpeedMultiplierToDecay,
           timeOfSpeedMultiplierDecay, minMaxSizeMultiplier, creaturesConsumedForMaxSize, minMaxBlendShape,
           creatureConsumedForMaxBlendShape);
};

}  // namespace game
