/*
 * Lets a spear stick to what it struck, hurt its target and shrink away. OnHit for a target
 * subscribes to the creature's visibility, so that a change ends the shrinking at once;
 * ForgetTarget undoes that. ResetAmmo makes the spear ready for another throw.
 */
#include "creatures/weapons/spear_ammo.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "creatures/creature/creature.h"
#include "creatures/weapons/range_weapon_target.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(SpearAmmo);

void SpearAmmo::OnCreate() {
    startLocation = Location(Owner());
}

void SpearAmmo::OnHit(Collider& struck) {
    // An unevenly scaled parent, such as the ground, would shear the spear.
    const Vector3 scale = struck.Owner().WorldScale();
    if (Approximately(scale, Vector3(scale.x))) Owner().SetParent(&struck.Owner());
    AudioManager::Play(ConstantSoundType::HunterSpearCollideSomething);
}

void SpearAmmo::OnHit(RangeWeaponTarget& hitTarget) {
    target = hitTarget;
    // Subscribed before the forced contact, so that a visibility change caused by the contact
    // itself is noticed.
    hitTarget.GetCreature().OnVisibleChanged.Add(this, &SpearAmmo::Creature_OnVisibleChanged);
    hitTarget.GetCreature().ForceTriggerEnter(*trigger);
}

void SpearAmmo::Creature_OnVisibleChanged() {
    ForgetTarget();
    // Completing the tween runs Hide's callback, which calls ForgetTarget again; with target
    // already empty that does nothing.
    Tweens::Complete(&scaleDownAnimationId);
}

void SpearAmmo::ForgetTarget() {
    if (target) target->GetCreature().OnVisibleChanged.Remove(this);
    target.Reset();
}

void SpearAmmo::Hide(Action onComplete, Handle<SceneObject> parentOnComplete) {
    hideAnimatioinInfo.Setup(Tweens::Scale(Owner(), 0.f, hideAnimatioinInfo.duration), &scaleDownAnimationId)
        .OnComplete([this, onComplete = std::move(onComplete), parentOnComplete] {
            ForgetTarget();
            if (onComplete) onComplete();
            if (!parentOnComplete) return Destroy(Owner());
            Owner().SetParent(parentOnComplete);
        });
}

void SpearAmmo::ResetAmmo() {
    // A running shrink ends first, as it and its callback would otherwise alter the spear after
    // the reset.
    Tweens::Complete(&scaleDownAnimationId);
    trigger->SetEnabled(false);
    startLocation.ApplyLocalLocationImmediately(Owner());
}

}  // namespace game
