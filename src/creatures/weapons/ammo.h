#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class RangeWeaponTarget;

// A missile that its weapon moves and reuses.
class Ammo : public Component {
public:
    virtual void OnHit() = 0;
    // Hurts the target.
    virtual void OnHit(RangeWeaponTarget& hitTarget) = 0;
    // Sticks in what it struck.
    virtual void OnHit(Collider& struck) = 0;
    virtual void ResetAmmo() = 0;
    // Shrinks away, then calls back and moves under the parent. Without a parent it is destroyed.
    virtual void Hide(Action onComplete, Handle<SceneObject> parentOnComplete) = 0;

    Collider* GetCollider() const;

protected:
    Handle<Collider> trigger;  // never enabled: it only names the missile in a forced contact
    AnimationInfo hideAnimatioinInfo;
    int damage = 0;
    Vector3 atackForce;  // local

    AUTHORED(Ammo, Component, trigger, hideAnimatioinInfo, damage, atackForce);
};

}  // namespace game
