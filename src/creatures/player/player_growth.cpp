/*
 * Turns meals into speed, size and shape on the creature given to Attach, which must come first.
 * Speed climbs by steps and falls back when Update has seen no meal for long enough. Size climbs
 * by steps too but has no decay, and the shape follows from the total passed in.
 */
#include "creatures/player/player_growth.h"

#include "creatures/creature/creature.h"
#include "engine/render/model_renderer.h"
#include "engine/tween/tweens.h"

namespace game {

void PlayerGrowth::Attach(Creature& owner) {
    creature = owner;
    sizeMultiplier = minMaxSizeMultiplier.minValue;
}

void PlayerGrowth::IncreaseMultiplier() {
    if (creaturesConsumedForMaxMultiplier <= 0) return;
    // A range from 1 to 2 with a count of 5 gives 0.2 for each meal, and the clamp stops it at 2.
    const float step = minMaxSpeedMultiplier.Delta() / static_cast<float>(creaturesConsumedForMaxMultiplier);
    creature->SetSpeedMultiplierEatCreatures(
        minMaxSpeedMultiplier.Clamp(creature->SpeedMultiplierEatCreatures() + step));
    // A decay still under way would pull the new multiplier down again.
    Tweens::Kill(this);
    timePassedSinceMultiplying = 0.f;
    isDecaying = false;
}

void PlayerGrowth::Update(float deltaTime) {
    timePassedSinceMultiplying += deltaTime;
    // The flag starts as true, so no decay begins before the first meal.
    if (!isDecaying && timePassedSinceMultiplying > timeForSpeedMultiplierToDecay) StartDecay();
}

void PlayerGrowth::StartDecay() {
    isDecaying = true;
    Tweens::Value(this, creature->SpeedMultiplierEatCreatures(), minMaxSpeedMultiplier.minValue,
                  timeOfSpeedMultiplierDecay, [this](float value) { creature->SetSpeedMultiplierEatCreatures(value); });
}

void PlayerGrowth::IncreaseSize() {
    if (creaturesConsumedForMaxSize <= 0) return;
    const float step = minMaxSizeMultiplier.Delta() / static_cast<float>(creaturesConsumedForMaxSize);
    sizeMultiplier = minMaxSizeMultiplier.Clamp(sizeMultiplier + step);
    // Scales from initialScale and not from the current scale, so the steps do not compound.
    creature->Owner().SetLocalScale(initialScale * sizeMultiplier);
}

void PlayerGrowth::IncreaseBlendShape(int creaturesConsumed) {
    auto* model = dynamic_cast<ModelRenderer*>(creature->MainRenderer());
    if (!model || creatureConsumedForMaxBlendShape == 0) return;
    // Divided as floats: 3 of 6 creatures give 0.5, where whole numbers would give 0.
    const float share = static_cast<float>(creaturesConsumed) / static_cast<float>(creatureConsumedForMaxBlendShape);
    model->SetBlendShapeWeight(0, minMaxBlendShape.ValueBetween(share));
}

void PlayerGrowth::Validate(Faults& faults) const {
    // A part that is turned off may keep an empty range.
    faults.Require(creaturesConsumedForMaxMultiplier <= 0 || minMaxSpeedMultiplier.minValue > 0.f,
                   "minMaxSpeedMultiplier must be above 0, or a meal freezes the player");
    faults.Require(creaturesConsumedForMaxSize <= 0 || minMaxSizeMultiplier.minValue > 0.f,
                   "minMaxSizeMultiplier must be above 0, or a meal shrinks the player away");
}

}  // namespace game
