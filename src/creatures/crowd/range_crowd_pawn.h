/*
 * Declares a pawn that walks, aims and dies on command. The manager's side calls Move in physics
 * steps and the switches between them, while the pawn's own OnUpdate picks targets. The tuning
 * values come in two groups: those in PawnInfo can be replaced at any time through SetupPawnInfo,
 * and the others belong to the model. The state below them carries over from step to step, so Move
 * has to see the steps without gaps or go through Stand.
 */
#pragma once

#include "core/game.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/crowd/crowd_pawn.h"
#include "creatures/crowd/obstacle_steering.h"
#include "creatures/ragdoll/joints_fixer.h"
#include "creatures/weapons/weapon.h"
#include "engine/animation/animation_id.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Animator;
class Body;
class CapsuleCollider;
class Renderer;
}  // namespace engine

namespace game {

class DistanceWeapon;
class Ragdoll;
class RangeWeaponTarget;

// A pawn that keeps its place on foot, throws spears at the nearest target in reach and falls as a ragdoll.
// Its touch counts as the player's, but hurts nobody.
class RangeCrowdPawn : public CrowdPawn, public IPlayerDamageObject {
public:
    // The texts must match the parameter names in the animator; the constants' own names may
    // differ from them.
    static constexpr AnimationId ROTATION_KEY{"Rotation"};
    static constexpr AnimationId ATACK_KEY{"Atack"};
    static constexpr AnimationId SPEED_KEY{"Speed"};
    static constexpr AnimationId IS_RINNING_KEY{"IsRunning"};

    // The whole pawn shrinks, not just a part of it.
    SceneObject& ScaleDownTransform() const override { return Owner(); }
    void Move(Vector3 point) override;
    void Kill(Vector3 forceDirection) override;
    void SetupPawnInfo(const PawnInfo& info) override { pawnInfo = info; }
    bool IsKilled() const override { return isKilled; }
    void EnableAtack(bool isEnabled) override;
    void EnableColliders(bool isEnabled) override;
    void FixJoints() override { jointsFixer.LoadJoints(); }
    // Sets the running countdown too, so a new delay takes effect at once and not after the old
    // one.
    void SetAnimationDelayTime(float delay) override { animationDelayTime = currentAnimationDelaytime = delay; }

    // With zero force and zero damage a touch still reports the player through IsPlayer, yet does
    // no harm.
    Vector3 AtackForce() const override { return ZERO; }
    int Damage() const override { return 0; }
    bool IsPlayer() const override { return true; }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    RangeWeaponTarget* FindClosestTarget() const;
    void Spear_OnStateChange(WeaponState state);
    void Stand();
    void AnimateWalk(Vector3 moved);
    void Turn(Vector3 moved);
    void Glow();

    Handle<Renderer> renderer;
    Handle<Animator> animator;
    Handle<Body> rigidbody;
    Handle<CapsuleCollider> collider;
    LayerMask obstacleLayers;
    Handle<DistanceWeapon> spear;
    Handle<Ragdoll> ragdoll;
    JointsFixer jointsFixer;            // no joints: all below
    // Both thresholds are distances per step, not speeds: 0.01 with a step of 0.02 s is 0.5 units
    // per second. A different physics step shifts their meaning.
    float animationTrashhold = 0.f;     // up to this distance in a physics step it stands
    float runAnimationTrashhold = 0.f;  // and above this it runs
    // Turns the distance of one step into the animator's speed value, which is then cut to the
    // maximum below, forwards and backwards.
    float speedAnimatioinMultiply = 0.f;
    float maxAnimationSpeedValue = 0.f;
    float maxAnimationRotationValue = 0.f;
    PawnInfo pawnInfo;
    std::vector<int> glowMaterialIndex;
    Color takeDamageGlowColor;
    float takeDamageRimColorValue = 0.f;
    int takeDamageRecycleCount = 0;
    AnimationInfo takeDamageGlowAnimationInfo;

    // Remembers the obstacle being passed, so it must live as long as the pawn and not be shared.
    ObstacleSteering steering;
    // What Turn faces while aiming; empty when no target is in reach and no throw is under way.
    Handle<SceneObject> rotateObject;
    Vector3 lastPosition;
    float animationDelayTime = 0.f;
    float currentAnimationDelaytime = 0.f;
    // Separate from the search flag, since the pawn goes on turning to its target after the search
    // stops for a throw.
    bool isNeedRotateToClosestTarget = false;
    // On from PrepareShooting until the spear reloads, cannot shoot or is ready again.
    bool isAtacking = false;
    bool isUpdateClosestEnemy = false;
    bool isKilled = false;
    Object glowAnimationId;

    AUTHORED(RangeCrowdPawn, CrowdPawn, renderer, animator, rigidbody, collider, obstacleLayers, spear, ragdoll,
             jointsFixer, animationTrashhold, runAnimationTrashhold, speedAnimatioinMultiply, maxAnimationSpeedValue,
             maxAnimationRotationValue, pawnInfo, glowMaterialIndex, takeDamageGlowColor, takeDamageRimColorValue,
             takeDamageRecycleCount, takeDamageGlowAnimationInfo);
};

}  // namespace game
