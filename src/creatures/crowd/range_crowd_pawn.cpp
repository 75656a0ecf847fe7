/*
 * Runs one pawn of the crowd. In OnUpdate it looks for a target and hands it to the spear, whose
 * state changes come back through Spear_OnStateChange and switch searching, aiming and the throw
 * animation. Move, called from outside once per physics step, steers the body to its place, then
 * animates and turns it by the distance really covered. Both paths meet in rotateObject and the
 * flags: the search sets what Turn faces. Kill ends both for good and hands the body to the
 * ragdoll.
 */
#include "creatures/crowd/range_crowd_pawn.h"

#include <utility>

#include "core/camera/camera_controller.h"
#include "core/extensions/vectors.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/part_lists.h"
#include "creatures/crowd/pawn_data.h"
#include "creatures/effects/rim_look.h"
#include "creatures/ragdoll/ragdoll.h"
#include "creatures/weapons/distance_weapon.h"
#include "creatures/weapons/range_weapon_target.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(RangeCrowdPawn);

void RangeCrowdPawn::OnCreate() {
    spear->OnStateChange.Add(this, &RangeCrowdPawn::Spear_OnStateChange);
    CollectIfEmpty(jointsFixer.joints, Owner());
    jointsFixer.SaveJoints();
    // Without this the first Move would measure its step from the default position and animate a
    // jump.
    lastPosition = Owner().Position();
}

void RangeCrowdPawn::EnableAtack(bool isEnabled) {
    spear->SetCurrentWeaponState(isEnabled ? WeaponState::ReadyToShoot : WeaponState::None);
    // Set here too, because the None case of Spear_OnStateChange leaves the flags as they are.
    isUpdateClosestEnemy = isNeedRotateToClosestTarget = isEnabled;
}

void RangeCrowdPawn::EnableColliders(bool isEnabled) {
    collider->SetEnabled(isEnabled);
}

void RangeCrowdPawn::OnUpdate() {
    if (isKilled || !isUpdateClosestEnemy) return;
    RangeWeaponTarget* atackTarget = FindClosestTarget();
    if (!atackTarget) {
        // During a throw the pawn keeps facing its last target, even if that has died or left the
        // radius.
        if (!isAtacking) rotateObject.Reset();
        return;
    }
    rotateObject = atackTarget->Owner();
    // At 4 units with a radius of 10 the curve is read at 1 - 0.4 = 0.6; if it gives 0.8 there,
    // the spear gets a scatter of 0.2. The search lets no target through when the radius is 0, so
    // the division is not reached then.
    const float distance = Length(Extensions::OnGround(rotateObject->Position() - Owner().Position()));
    spear->Atack(atackTarget, 1.f - pawnInfo.accurancyCurve.Evaluate(1.f - distance / pawnInfo.atackRadius));
}

RangeWeaponTarget* RangeCrowdPawn::FindClosestTarget() const {
    RangeWeaponTarget* closest = nullptr;
    // Squared, to compare with SqrLength without roots. The comparison below is strict: a target
    // exactly on the radius is out, and of two equally near the first in the map stays.
    float least = pawnInfo.atackRadius * pawnInfo.atackRadius;
    for (const auto& [id, known] : *PawnData::rangeWeaponTargets) {
        auto* target = dynamic_cast<RangeWeaponTarget*>(known.Get());
        if (!target || !target->IsAlive()) continue;
        const float distance = SqrLength(target->Owner().Position() - Owner().Position());
        // The camera is asked only about targets nearer than the best so far.
        if (distance >= least || !CameraController::Instance().IsObjectInCameraBounds(target->Owner().Position(), 0.f))
            continue;
        least = distance;
        closest = target;
    }
    return closest;
}

// Shooting stops the search but not the turning, so the pawn still faces the target it throws at.
// Reload ends both, and the pawn looks where it walks until ReadyToShoot.
void RangeCrowdPawn::Spear_OnStateChange(WeaponState state) {
    switch (state) {
        case WeaponState::ReadyToShoot:
            isUpdateClosestEnemy = isNeedRotateToClosestTarget = true;
            isAtacking = false;
            break;
        case WeaponState::PrepareShooting:
            isAtacking = true;
            animator->SetTrigger(ATACK_KEY);
            break;
        case WeaponState::Shooting: isUpdateClosestEnemy = false; break;
        case WeaponState::Reload: isUpdateClosestEnemy = isNeedRotateToClosestTarget = isAtacking = false; break;
        case WeaponState::CantShoot: isUpdateClosestEnemy = isAtacking = false; break;
        case WeaponState::None: break;
    }
}

void RangeCrowdPawn::Move(Vector3 point) {
    if (isKilled) return;
    // The None state also means standing still, so EnableAtack(false) halts the pawn as well as
    // its spear.
    if (spear->CurrentWeaponState() == WeaponState::None) return Stand();

    const Vector3 position = rigidbody->Position();
    const Vector3 followPoint = steering.Steer(position, point, collider->Radius(), obstacleLayers);
    // With a speed of 200, a step of 0.02 s and 3 units to go along x this gives 12, which a
    // limitation of 5 cuts to 5. The axes are cut separately, so a diagonal walk can reach about
    // 7.
    const Vector3 velocity = (followPoint - position) * (pawnInfo.speed * Time::FixedDelta());
    const float limit = pawnInfo.limitation;
    rigidbody->SetVelocity({Clamp(velocity.x, -limit, limit), velocity.y, Clamp(velocity.z, -limit, limit)});

    // The real displacement since the last step, not the wanted velocity, so a pawn held up by
    // something does not walk on the spot.
    const Vector3 moved = position - std::exchange(lastPosition, position);
    AnimateWalk(moved);
    Turn(moved);
}

void RangeCrowdPawn::Stand() {
    // Keeps the first Move after a stop from seeing an old position and a large step.
    lastPosition = rigidbody->Position();
    rigidbody->SetVelocity(ZERO);
    animator->SetFloat(SPEED_KEY, 0.f);
    animator->SetFloat(ROTATION_KEY, 0.f);
}

void RangeCrowdPawn::AnimateWalk(Vector3 moved) {
    currentAnimationDelaytime -= Time::FixedDelta();
    if (currentAnimationDelaytime > 0.f) return;

    const float distance = Length(moved);
    // While standing, the animator is updated again only after the delay; while walking, in each
    // step. A pawn that sets off thus shows it up to one delay late, and pawns with different
    // delays do not start in unison.
    currentAnimationDelaytime = distance <= animationTrashhold ? animationDelayTime : 0.f;
    // The sign turns negative when the pawn backs away from what it faces, as it may while aiming.
    const float pace = speedAnimatioinMultiply * distance * Sign(Dot(moved, Owner().Forward()));
    animator->SetBool(IS_RINNING_KEY, distance > runAnimationTrashhold);
    animator->SetFloat(SPEED_KEY, Clamp(pace, -maxAnimationSpeedValue, maxAnimationSpeedValue));
}

void RangeCrowdPawn::Turn(Vector3 moved) {
    const bool isAiming = isNeedRotateToClosestTarget && rotateObject;
    if (!isAiming && Length(moved) <= animationTrashhold) return animator->SetFloat(ROTATION_KEY, 0.f);

    const float share = pawnInfo.rotateSpeed * Time::FixedDelta();
    const Vector3 way = Extensions::OnGround(moved);
    const Vector3 look = isAiming ? rotateObject->Position() - rigidbody->Position() : way;
    // A share of 0.2 covers a fifth of the remaining angle in each step, so the turn slows as it
    // nears its end.
    const Quaternion facing = Slerp(rigidbody->Rotation(), LookRotation(look), share);
    rigidbody->SetRotation(facing);

    // A zero way has no direction for LookRotation; the animator keeps its last rotation value.
    if (Approximately(way, ZERO)) return;
    // The bend is how far one more share would turn the pawn from its new facing towards its way.
    // Facing a right angle off with a share of 0.2, that is a fifth of a right angle.
    const float bend = SignedAngle(facing * FORWARD, Slerp(facing, LookRotation(way), share) * FORWARD, UP);
    animator->SetFloat(ROTATION_KEY, Clamp(bend, -maxAnimationRotationValue, maxAnimationRotationValue));
}

void RangeCrowdPawn::Kill(Vector3 forceDirection) {
    // Disabling the component at the end stops OnUpdate, but Move is called directly and needs
    // this flag to return early.
    isKilled = true;
    // The animator must let go of the bones before the ragdoll takes them, and the ragdoll must be
    // on before it is pushed.
    animator->SetEnabled(false);
    EnableColliders(false);
    rigidbody->SetKinematic(true);
    ragdoll->EnableRagdoll();
    ragdoll->AddForce(forceDirection);
    Glow();
    SetEnabled(false);
}

void RangeCrowdPawn::Glow() {
    // One id covers the pulses of all slots, so this ends an earlier glow completely before a new
    // one starts.
    Tweens::Complete(&glowAnimationId);
    const AnimationInfo& timing = takeDamageGlowAnimationInfo;
    const RimLook peak{takeDamageRimColorValue, takeDamageGlowColor};
    for (const int slot : glowMaterialIndex) {
        timing.Setup(PulseRim(*renderer, slot, peak, timing.duration, takeDamageRecycleCount), &glowAnimationId);
    }
}

void RangeCrowdPawn::Validate(Faults& faults) const {
    // The methods above use these without checking for null.
    faults.Require(renderer && animator && rigidbody && collider && spear && ragdoll,
                   "renderer, animator, rigidbody, collider, spear and ragdoll are needed");
}

}  // namespace game
