#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/math/location.h"
#include "core/singletons/singleton.h"
#include "interface/animation/animation_info.h"

namespace game {

class EffectHandler;
class Player;

using StageToEffect = std::map<EvolutionState, Handle<EffectHandler>>;

// Carries the player of a finished level into the next, where it shrinks away while the new one grows in its place.
class LevelTransitionController : public Singleton<LevelTransitionController> {
public:
    // Around the animated swap.
    static inline Event<> OnBeforePlayerTransition;
    static inline Event<> OnNewPlayerSetted;

    // A level that is being destroyed sets the pose first, then the player, which outlives its chunk under this object.
    const Location& PreviousPlayerPosition() const { return previousPlayerPosition; }
    void SetPreviousPlayerPosition(const Location& location);
    Player* PreviousPlayer() const;
    void SetPreviousPlayer(Player& player);

    // `callback` runs when the new player may be steered: at once unless there is a swap to play.
    void TryShowEffect(EvolutionState stage, Player& player, const Action& callback, bool isImmediate);
    void TryDeletePreviousPlayer(Player& player);
    void DestroyPreviousPlayer();

    bool IsTransitionNow() const { return isTransitionNow; }
    float FullTransitionTime() const { return delayBeforeTransformation + transitionDuration; }

    bool wasPreviousCreatureSet = false;

private:
    void PrepareSwap(Player& player);
    void SwapScales(Player& player);
    void PlayEffect(EvolutionState stage, Player& player) const;

    float transitionDuration = 0.f;  // seconds from the start of the swap
    float delayBeforeTransformation = 0.f;
    AnimationInfo scaleAnimationInfo;  // half to shrink, half to grow
    StageToEffect stageToEffect;

    Location previousPlayerPosition;
    Handle<Player> previousPlayer;
    bool isTransitionNow = false;

    AUTHORED(LevelTransitionController, Component, transitionDuration, delayBeforeTransformation, scaleAnimationInfo,
             stageToEffect);
};

}  // namespace game
