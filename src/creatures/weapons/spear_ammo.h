/*
 * Declares a missile that also answers questions about the damage it does, and remembers its
 * target, its start location and its shrinking tween between calls.
 */
#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/weapons/ammo.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class RangeWeaponTarget;

class SpearAmmo : public Ammo, public IPlayerDamageObject {
public:
    void OnHit() override {}
    void OnHit(RangeWeaponTarget& hitTarget) override;
    void OnHit(Collider& struck) override;
    void ResetAmmo() override;
    void Hide(Action onComplete, Handle<SceneObject> parentOnComplete) override;

    // Turned by the spear's rotation at the time of the call, so the force follows the flight.
    Vector3 AtackForce() const override { return Owner().TransformDirection(atackForce); }
    int Damage() const override { return damage; }
    bool IsPlayer() const override { return false; }

private:
    void OnCreate() override;
    void Creature_OnVisibleChanged();
    void ForgetTarget();

    Handle<RangeWeaponTarget> target;
    // Taken once in OnCreate and applied again by each ResetAmmo.
    Location startLocation;
    Object scaleDownAnimationId;

    AUTHORED(SpearAmmo, Ammo);
};

}  // namespace game
