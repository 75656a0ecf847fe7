#pragma once

#include "core/game.h"
#include "meta/chestroom/chest_prizes.h"

namespace engine {
class Spline;
class SplineFollower;
}  // namespace engine

namespace game {

class BaseAnimation;
class ChestInfo;
class EffectHandler;

// One chest of the chest room. It jumps for attention until it is chosen, and sends a spark on its way as it opens.
class Chest : public Component {
public:
    Event<Chest&> OnClick;
    Event<Chest&> OnOpen;  // the lid is up
    Event<Chest&> OnMoveParticleStartMoving;
    Event<Chest&> OnMoveParticleRichedEnd;
    Event<> OnJumpComplete;

    void SetupVisualChest(const ChestInfo& visualTemplate);
    // Where the spark flies, in the world.
    void SetupSuperCreatureEndPoint(Vector3 point);
    void ResetChest();

    void Tap();
    // Takes it out of the choice; the lid stays down until OpenVisual().
    void Open();
    void OpenVisual();
    bool IsOpened() const { return isOpened; }
    void SetReward(const ChestRewardInfo& reward) { chestRewardInfo = reward; }
    const ChestRewardInfo& GetChestRewardInfo() const { return chestRewardInfo; }
    void StartJumpAnimationInfo(float delay);

    Spline& KeyContactSpline() const;
    Vector3 KeyContactEndPoint() const;

private:
    static constexpr std::string_view ANIMATOR_OPEN_TRIGGER_NAME = "Open";
    static constexpr std::string_view ANIMATOR_JUMP_NAME = "Jump";

    void OnCreate() override;
    void PlayOpenEffect() const;
    void StopOpenEffects() const;
    void LaunchSpark();
    void LandSpark();

    Handle<EffectHandler> moveEndParticleEffect;  // a template
    Handle<EffectHandler> moveEffect;
    Handle<SplineFollower> moveEffectSpline;
    Handle<Collider> collider;
    Handle<Spline> splineToKeyContactPosition;
    Handle<BaseAnimation> hideAnimation;  // of what marks it as closed
    Handle<SceneObject> chestContainer;

    bool isOpened = false;
    ChestRewardInfo chestRewardInfo;
    Vector3 splineEndPoint = ZERO;
    Object jumpAnimationId;
    Handle<ChestInfo> currentChestInfo;

    AUTHORED(Chest, Component, moveEndParticleEffect, moveEffect, moveEffectSpline, collider,
             splineToKeyContactPosition, hideAnimation, chestContainer);
};

}  // namespace game
