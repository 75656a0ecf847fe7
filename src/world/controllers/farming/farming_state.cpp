/*
 * Applies one step of farming to the farmer or to a land. The entity's concrete type selects the
 * record, and the roles it implements then decide which parts of that record take effect. An
 * effect authored for the farmer does nothing, since AnimatablePlayer is not an IEffectable.
 */
#include "world/controllers/farming/farming_state.h"

#include "core/audio/audio_manager.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/audio/audio_clip.h"
#include "world/controllers/event_collider.h"
#include "world/controllers/farming/animatable_player.h"
#include "world/controllers/farming/farm_land.h"
#include "world/controllers/farming/farming_roles.h"

namespace game {

void FarmingState::AnimationInfo::Apply(IAnimatable& entity, Vector3 position) const {
    entity.ApplyAnimation(triggerName, isNeedDelay, minMaxAnimationDelay);
    if (clipToPlay) {
        // Overwrites whatever clip the unit had. The unit is mutable because Apply is const.
        audioUnit.clip = clipToPlay;
        AudioManager::Play(audioUnit);
    }
    // The cast goes sideways from one role to another and gives null when the entity lacks it.
    if (auto* stage = dynamic_cast<IEffectable*>(&entity); stage && hasEffect) stage->ApplyEffect(*effect);
    if (auto* worker = dynamic_cast<ISnappable*>(&entity); worker && isSnapping)
        worker->SnapTo(position, snapDuration, isNeedMoveTo);
    if (auto* land = dynamic_cast<FarmLand*>(&entity); land && hasDropOutObject) {
        land->CreateDropOutObject(dropOutEnemyCreature, addingForce, position, noCollisionDuration, explosionRadius,
                                  spawnOffset);
    }
}

const FarmingState::AnimationInfo& FarmingState::GetAnimationHash(const IAnimatable& entity) const {
    if (dynamic_cast<const AnimatablePlayer*>(&entity)) return playerAnimationInfo;
    if (dynamic_cast<const FarmLand*>(&entity)) return landAnimationInfo;
    Fail("entity: No farming animation for this type");
}

EventCollider& FarmingState::InstantiateCollider(SceneObject& parent) const {
    EventCollider& tool = Instantiate(*colliderTemplate, &parent);
    // A local position, so the tool moves along with its parent.
    tool.Owner().SetLocalPosition(colliderLocalPosition);
    return tool;
}

void FarmingState::TryIncreaseBag(IHasBag& owner, int amount) const {
    if (hasBag) owner.ApplyBagCompletion(amount);
}

}  // namespace game
