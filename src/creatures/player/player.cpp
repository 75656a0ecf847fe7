/*
 * Ties the player to the level around it. At creation it subscribes to zones, bonus levels, the
 * score and enemy deaths, and turns them into changes of visibility, speed, shape and size.
 * Movement, animation and damage are passed on to the Creature beside it, while growth and glow
 * are attached once and then advanced in OnUpdate. Validate checks what the rest takes for
 * granted, such as that Creature and its rigidbody.
 */
#include "creatures/player/player.h"

#include "core/extensions/lists.h"
#include "core/flow/game_manager.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/level/player_position_system.h"
#include "core/modes/bonus/bonus_level_by_chunk_info.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "creatures/animation/animation_event_sender.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "creatures/creature/part_lists.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "world/controllers/base_ground_controller.h"
#include "world/controllers/farming/animatable_player.h"
#include "world/controllers/object_in_arm.h"

namespace game {

REGISTER(Player);

Player* Player::Current() {
    // The manager's existence is asked first, so Instance() is called only when there is one.
    // Callers get null outside a level.
    const Level* level = LevelManager::IsInstanceExist() ? LevelManager::Instance().CurrentLevel() : nullptr;
    return level ? level->GetPlayer() : nullptr;
}

void Player::OnCreate() {
    Subscribe();
    CollectIfEmpty(allColliders, Owner());
    growth.Attach(GetCreature());
    glow.Attach();
}

void Player::Subscribe() {
    BaseGroundController::OnPlayerEnter.Add(this, [this] { SetInvisible(*this, true); });
    BaseGroundController::OnPlayerExit.Add(this, [this] { SetInvisible(*this, false); });
    SuperCreaturesRoomController::OnShow.Add(this, [this] { ChangeMovementState(false); });
    SuperCreaturesRoomController::OnHide.Add(this, [this] { ChangeMovementState(true); });

    BonusLevelController::OnFeverModeStart.Add(
        this, [this] { GetCreature().SetCurrentSpeed(BonusLevelController::Instance().FeverModeCreatureSpeed()); });
    BonusLevelController::OnBonusLevelInitialized.Add(this, [this](const BonusLevelByChunkInfo& info) {
        // This scales the speed of the moment, where fever mode sets a fixed one: 4 with a
        // speedMultiply of 1.5 becomes 6, and a second raise would make it 9.
        GetCreature().SetCurrentSpeed(GetCreature().CurrentSpeed() * info.speedMultiply);
    });
    AnimatablePlayer::OnNeedToggleSlowDown.Add(&GetCreature(), &Creature::ToggleSlowDown);

    Level::OnScoreChanged.Add(this, &Player::IncreaseBlendShape);
    // The event is shared by all enemies and is raised whatever killed them, so each death counts
    // here, not just those by the player's bite.
    EnemyCreature::OnEnemyDestroyed.Add(this, [this] {
        IncreaseMultiplier();
        IncreaseSize();
    });
}

void Player::Initialize(const DamageEffectInfo& effectInfo, std::string templatePath) {
    damageEffectInfo = effectInfo;
    playerTemplatePath = std::move(templatePath);
}

void Player::OnUpdate() {
    growth.Update(GameManager::DeltaTime());
    glow.Update();
}

void Player::IncreaseSize() {
    if (isCanChangeScale) growth.IncreaseSize();
}

// Requests are kept as a list of ids and not as a flag, and a withdrawal removes one entry. The
// ground zones all ask with the player's own id, so entering two and leaving one still leaves one
// request standing. Each request therefore needs its own withdrawal.
void Player::SetInvisible(const Object& requester, bool isEnabled) {
    if (isEnabled) {
        wantToInvisibleObjects.push_back(requester.Id());
    } else {
        Extensions::RemoveFirst(wantToInvisibleObjects, requester.Id());
    }
}

// Each flash hides the creature for durationOfFlash and shows it again, with a gap of the same
// length between flashes but none after the last. Three flashes of 0.1 seconds take 0.5 in all:
// three hidden spells and two gaps. The creature ends up visible before the callback runs.
void Player::ShowDamageEffect(Action callback) {
    CancelPendingHits();
    const TweenSequence flashes = Tweens::Sequence(this);
    for (int flash = 0; flash < damageEffectInfo.amountOfFlashes; ++flash) {
        if (flash > 0) flashes.Interval(damageEffectInfo.durationOfFlash);
        flashes.Call([this] { GetCreature().ToggleRenderers(false); })
            .Interval(damageEffectInfo.durationOfFlash)
            .Call([this] { GetCreature().ToggleRenderers(true); });
    }
    if (callback) flashes.OnComplete(std::move(callback));
}

void Player::PlayFinishAnimation() {
    CancelPendingHits();
    GetCreature().PlayFinishAnimation();
}

void Player::ToggleEffects(bool isEnabled) {
    if (!hasEffects) return;
    // Drops a switch that is still waiting, so the latest request wins. Otherwise, with an
    // enabling delay of 2 seconds and a disabling one of 0.5, turning the effects on and then off
    // would leave them playing. The id keeps this apart from tweens bound to the player itself.
    Tweens::Kill(&toggleEffectsId);
    Tweens::After(&toggleEffectsId, isEnabled ? enableEffectsDelay : disableEffectsDelay, [this, isEnabled] {
        for (const Handle<EffectHandler>& effect : effectHandlers) {
            if (isEnabled) {
                effect->PlayLoopingEffect(true);
            } else {
                effect->StopEffect();
            }
        }
    });
}

void Player::ToggleCollisions(bool isEnabled) {
    if (Body* body = GetCreature().Rigidbody()) body->SetKinematic(true);
    SetAllEnabled(allColliders, isEnabled);
}

void Player::ChangeMovementState(bool isEnabled) {
    GetCreature().SetIsMoveAndRotateEnabled(isEnabled);
}

void Player::MovePosition(Vector3 position) {
    GetCreature().MovePosition(position);
}

void Player::MoveToPositionWithAnimation(Vector3 position, float rotateSpeed, Vector3 lookAt) {
    GetCreature().ForceMoveToPositionWithAnimation(position, rotateSpeed, lookAt);
}

void Player::SetTriggerHash(AnimationId trigger) {
    GetCreature().SetAnimationTrigger(trigger);
}

void Player::SetMaterials(const std::vector<Handle<Material>>& materials) {
    // Without a main renderer the materials are dropped silently.
    if (Renderer* renderer = GetCreature().MainRenderer()) renderer->SetSharedMaterials(materials);
}

void Player::DisableSceneObjectInArm() {
    for (const Handle<ObjectInArm>& carried : objectsInArms) {
        if (carried) carried->Owner().SetActive(false);
    }
}

Vector3 Player::HeadPosition() const {
    return (headTransform ? *headTransform : Owner()).Position();
}

bool Player::IsPlayerCollision(const Collider& collider) const {
    return std::ranges::any_of(headColliders, [&](const Handle<Collider>& head) { return head == &collider; });
}

bool Player::IsRightCollision(const Collider& collider, bool canDamageInBody) const {
    // A player without head colliders hurts with its whole body. With them, a touch by another
    // part counts only if the enemy allows it through canDamageInBody.
    return headColliders.empty() || canDamageInBody || IsPlayerCollision(collider);
}

Vector3 Player::AtackForce() const {
    return GetCreature().AtackForce();
}

int Player::Damage() const {
    return GetCreature().Damage();
}

Creature& Player::GetCreature() const {
    // Looked up on first use and kept, so it also works for a caller that comes before OnCreate.
    // The result is dereferenced unchecked, which relies on the Creature that Validate demands.
    if (!creature) creature = Owner().GetComponent<Creature>();
    return *creature;
}

AnimationEventSender* Player::GetAnimationEventSender() const {
    return animationEventSender;
}

PlayerPositionSystem* Player::GetPlayerPositionSystem() const {
    return playerPositionSystem;
}

namespace {

// The finish of a level waits for the event that the player's finish clip sends.
bool SendsTheFinishEvent(const AnimationController& controller) {
    const auto sendsEvent = [](const AnimationState::BlendPoint& point) {
        return std::ranges::any_of(point.resolved->Events(),
                                   [](const ClipEvent& event) { return event.name == "SendEvent"; });
    };
    // One clip with the event is enough, but it must be in the blend of a state that the finish
    // trigger enters; the same event in other states does not count.
    return std::ranges::any_of(controller.States(), [&](const AnimationState* state) {
        return state->IsEnteredBy(Creature::FINISH_ANIMATION) && std::ranges::any_of(state->blend, sendsEvent);
    });
}

}  // namespace

void Player::Validate(Faults& faults) const {
    growth.Validate(faults);
    // Asked for directly, as GetCreature() would dereference null where there is none. The checks
    // further down all read from it, hence the early return.
    const Creature* own = Owner().GetComponent<Creature>();
    if (!own) return faults.Add("a Player needs a Creature beside it");
    if (Animator* animator = own->GetAnimator(); animator && animationEventSender) {
        const Handle<AnimationController> controller = animator->Controller();
        // Passes when there is no controller, just as the whole check is skipped without an
        // animator or an event sender.
        faults.Require(!controller || SendsTheFinishEvent(*controller),
                       "no finish clip of the player's animation sends its SendEvent, so a level would never end");
    }
    faults.Require(own->GetMovementType() != MovementType::NavMesh, "the joystick cannot steer a NavMesh mover");
    faults.Require(own->Rigidbody(), "the player's creature needs a rigidbody");
    faults.Require(own->Damage() > 0, "a player without damage cannot eat");
}

}  // namespace game
