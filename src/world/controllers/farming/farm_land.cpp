/*
 * Plays one plot's part in farming: it starts clips, spawns effects and food, remembers its step
 * and shows an arrow borrowed from a pool. TransitionTo stores the step before it raises
 * OnStateChanged, so listeners find the new one in place, while Reset clears it and raises
 * nothing.
 */
#include "world/controllers/farming/farm_land.h"

#include <utility>

#include "core/math/min_max_value.h"
#include "core/pools/pool_manager.h"
#include "creatures/abilities/effect_in_arm.h"
#include "creatures/animation/animation_event_sender.h"
#include "creatures/creature/part_lists.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/enemy/food_drop.h"
#include "creatures/player/player.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/tweens.h"
#include "world/controllers/farming/farm_arrow.h"
#include "world/controllers/farming/farming_state.h"
#include "world/controllers/object_in_arm.h"

namespace game {

REGISTER(FarmLand);

void FarmLand::OnCreate() {
    CollectIfEmpty(animations, Owner());
    CollectIfEmpty(animationEventSenders, Owner());
    for (const Handle<AnimationEventSender>& sender : animationEventSenders) {
        sender->OnEventWithText.Add(this, [](const std::string& clip, ClipPlayer* player) {
            if (player) player->Play(clip);
        });
    }
}

void FarmLand::TransitionTo(const FarmingState& state) {
    // Only the address is kept. The step must outlive its use here, and the field compares these
    // addresses to tell which lands are done.
    currentState = &state;
    TogglePointerArrow(false);
    OnStateChanged.Raise(state);
}

void FarmLand::Reset() {
    // Drops clips that are still waiting for their delay, so that none from an old step starts
    // after the reset.
    Tweens::Kill(this);
    currentState = nullptr;
    TogglePointerArrow(false);
}

void FarmLand::ApplyAnimation(const std::string& name, bool isNeedDelay, const MinMaxValue& delay) {
    for (const Handle<ClipPlayer>& player : animations) {
        if (isNeedDelay) {
            // Each player draws its own delay, so the clips of one land can start apart. The name
            // is captured by copy because the call runs after this method has returned.
            Tweens::After(this, delay.RandomValue(), [player, name] { player->Play(name); });
        } else {
            player->Play(name);
        }
    }
}

void FarmLand::ApplyEffect(const EffectHandler& effectTemplate) {
    // The effect keeps its template's rotation and does not take the land's.
    Instantiate(effectTemplate, Owner().Position(), effectTemplate.Owner().Rotation()).PlayEffect(true);
}

void FarmLand::CreateDropOutObject(EnemyCreature* food, float addForce, Vector3 position, float noCollisionDuration,
                                   float explosionRadius, Vector3 spawnOffset) {
    if (!food) return;
    // The radius and the duration come in the opposite order to this method's parameters. Both are
    // floats, so the compiler would not notice a swap.
    FoodDrop{food, Owner(), position, addForce, explosionRadius, noCollisionDuration}.At(Owner().Position() +
                                                                                         spawnOffset);
}

void FarmLand::TogglePointerArrow(bool isEnabled) {
    if (!isEnabled) {
        // farmArrow stays set until the hiding ends, so a request to show it before then uses the
        // same arrow again.
        if (farmArrow) farmArrow->Toggle(false, WhileAlive([this] { ReturnArrow(); }));
        return;
    }
    if (!farmArrowTemplate) return;
    if (!farmArrow) {
        farmArrow = PoolManager::Instance().GetObject(farmArrowTemplate, &Owner(), Owner().Position());
        farmArrow->Initialize(Owner().Position(), isNeedOverrideArrowOffset, overrideArrowOffset);
    }
    farmArrow->Toggle(true);
}

void FarmLand::ReturnArrow() {
    // The member is cleared as the arrow is handed over, so the next request fetches one from the
    // pool.
    PoolManager::Instance().StoreObject(farmArrowTemplate, std::exchange(farmArrow, nullptr), true);
}

void FarmLand::PlayEffectInArm() {
    const Player* player = Player::Current();
    if (!player) return;
    for (const Handle<ObjectInArm>& carried : player->ObjectsInArms()) {
        if (auto* effect = dynamic_cast<EffectInArm*>(carried.Get())) effect->PlayEffects();
    }
}

}  // namespace game
