#pragma once

#include "core/game.h"
#include "engine/animation/animation_id.h"
#include "world/controllers/farming/farming_roles.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class FarmingBag;
struct MinMaxValue;
class Player;

// The farmer's side of farming: it plays the steps' animations at a slower walk, steps up to lands and fills its bag.
class AnimatablePlayer : public Component, public IAnimatable, public ISnappable, public IHasBag {
public:
    static constexpr AnimationId DEFAULT_STATE_NAME{"Walk"};
    static inline Event<bool /*isEnabled*/, float /*coefficient*/> OnNeedToggleSlowDown;

    // The bag is full after that many lands.
    void Initialize(int amount) { amountForWin = amount; }

    // The farmer never waits, and goes on with an animation that is playing.
    void ApplyAnimation(const std::string& name, bool isNeedDelay, const MinMaxValue& delay) override;
    void SnapTo(Vector3 position, float duration, bool isNeedMove) override;
    void ApplyBagCompletion(int amount) override;

private:
    void OnCreate() override;
    void ReturnToWalking();
    void Level_OnRestart();

    Handle<Player> player;
    Handle<Animator> animator;
    Handle<FarmingBag> farmingBag;
    float transitionToDefaultStateDelay = 0.f;  // seconds after the last land
    float distanceFromSnapPosition = 0.f;
    float slowDownCoefficient = 1.f;

    std::optional<AnimationId> currentHash;  // of the farming animation that is playing
    int amountForWin = 0;
    int amountCompleted = 0;
    Object delayDefaultStateTransitionId;

    AUTHORED(AnimatablePlayer, Component, player, animator, farmingBag, transitionToDefaultStateDelay,
             distanceFromSnapPosition, slowDownCoefficient);
};

}  // namespace game
