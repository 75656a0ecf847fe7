/*
 * Keeps a formation of pawns around its owner, one for each point of the creature's health.
 * Spawned pawns stay unarmed until the first joystick input, and each physics step sends the
 * living ones to their places. A health loss reaches Creature_OnHealthChanged, which kills pawns;
 * a fallen pawn gives up its place after a delay, which starts the wait for reinforcements, and
 * each reinforcement raises the health through the same event. currentHealth holds the last
 * announced health, so the difference tells how many must fall. During a level transition the
 * pawns are carried with the owner instead of moving themselves.
 */
#include "creatures/crowd/crowd_manager.h"

#include <limits>
#include <utility>

#include "core/extensions/lists.h"
#include "core/extensions/vectors.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/creature/creature.h"
#include "creatures/crowd/pawn_data.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "creatures/weapons/range_weapon_target.h"
#include "creatures/weapons/weapon_target.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(CrowdManager);

void CrowdManager::OnCreate() {
    // Remembered at creation, because pawns are handed back to it after a transition.
    startParent = Owner().Parent();
    Subscribe();
}

void CrowdManager::Subscribe() {
    RangeWeaponTarget::OnVisible.Add(
        this, [](WeaponTarget& target) { PawnData::rangeWeaponTargets->try_emplace(target.Owner().Id(), target); });
    RangeWeaponTarget::OnInvisible.Add(
        this, [](WeaponTarget& target) { PawnData::rangeWeaponTargets->erase(target.Owner().Id()); });
    Player::OnDown.Add(this, [this] { EnableLivingColliders(false); });
    Player::OnUp.Add(this, [this] { EnableLivingColliders(true); });
    creature->OnHealthChanged.Add(this, &Self::Creature_OnHealthChanged);
    EnemySpawner::OnEnemyCollision.Add(this, &Self::EnemySpawner_OnEnemyCollision);
    Level::OnCreatePlayer.Add(this, &Self::Level_OnCreatePlayer);
    Level::OnRestart.Add(this, &Self::Level_OnRestart);
    LevelManager::OnLevelEnded.Add(this, &Self::LevelManager_OnLevelEnded);
    LevelTransitionController::OnBeforePlayerTransition.Add(this, &Self::Transition_OnBeforePlayerTransition);
    LevelTransitionController::OnNewPlayerSetted.Add(this, &Self::Transition_OnNewPlayerSetted);
}

void CrowdManager::OnDestroy() {
    // Outside a transition pawns are placed under startParent, so they would not go away with the
    // owner.
    DestroyPawns();
}

// Starts from full health: 3 points select formation index 2, whose 3 places are filled. In a
// transition the pawns hang on the owner without colliders, and listening to the joystick is left
// to Transition_OnNewPlayerSetted.
void CrowdManager::SpawnPawns() {
    atackNowCreature.Reset();
    isNeedReinforce = false;
    currentHealth = creature->MaxHealth();
    SetPointGroupIndex(currentHealth - 1);

    SceneObject* parent = prepareToTransition ? &Owner() : startParent.Get();
    for (int slot = 0; slot < std::min<int>(currentHealth, std::ssize(Formation())); ++slot) {
        const CrowdPoint& point = Formation()[slot];
        const bool isOwn = point.isNeedOverwritePawn;
        CrowdPawn& pawn = CreatePawn(*(isOwn ? point.crowdPawnTemplate : crowdPawnTemplate),
                                     isOwn ? point.newPawnInfo : defaultPawnInfo, parent, point.offsetFromMain);
        pawn.EnableColliders(!prepareToTransition);
        pawn.EnableAtack(false);
        if (point.isMainHunter) mainHunter = pawn;
    }
    if (!prepareToTransition) GameWindow::OnJoystick.Add(this, &Self::GameWindow_OnJoystick);
}

CrowdPawn& CrowdManager::CreatePawn(const CrowdPawn& original, const PawnInfo& info, SceneObject* parent,
                                    Vector3 offset) {
    // Read before AddPawn. With a period of 3, slot 5 gets one random delay times 5 % 3 = 2; a
    // period of 0 uses the slot itself and avoids a division by zero.
    const int slot = static_cast<int>(pawns.size());
    const int period = defaultPawnInfo.delayRandomEvery;
    const Vector2 delays = defaultPawnInfo.minMaxAnimatioinDelay;

    CrowdPawn& pawn = Instantiate(original, GroundPointAt(offset), NO_ROTATION, parent);
    pawn.SetupPawnInfo(info);
    pawn.SetAnimationDelayTime(Random::Range(delays.x, delays.y) *
                               static_cast<float>(period == 0 ? slot : slot % period));
    AddPawn(pawn);
    return pawn;
}

Vector3 CrowdManager::GroundPointAt(Vector3 offset) const {
    return Extensions::OnGround(Owner().Position() + offset);
}

void CrowdManager::SetPointGroupIndex(int index) {
    // A health of 0 asks for index -1 and gets 0. Needs at least one formation.
    pointGroupIndex = Clamp(index, 0, static_cast<int>(points.size()) - 1);
}

void CrowdManager::OnFixedUpdate() {
    if (prepareToTransition) return;
    auto place = Formation().begin();
    for (const Handle<CrowdPawn>& pawn : pawns) {
        if (place == Formation().end()) return;
        // A fallen pawn uses up no place, so those behind it move up: with the second of three
        // dead, the third walks to the second place.
        if (!pawn || pawn->IsKilled()) continue;
        pawn->Move(GroundPointAt(place++->offsetFromMain) + UP * pawn->Owner().Position().y);
    }
}

void CrowdManager::OnUpdate() {
    if (prepareToTransition) CarryPawns();
    if (!isNeedReinforce) return;
    currentReinforceTime += Time::Delta();
    if (currentReinforceTime <= reinforceTime) return;
    // Cleared before the call, because ReinforcePawn may start the next wait.
    isNeedReinforce = false;
    ReinforcePawn();
}

void CrowdManager::CarryPawns() {
    for (size_t slot = 0; slot < std::min(pawns.size(), Formation().size()); ++slot) {
        if (!pawns[slot] || pawns[slot]->IsKilled()) continue;
        // Offsets shrink and grow with the owner: at a scale of 0.5, an offset of 2 becomes 1.
        pawns[slot]->Owner().SetPosition(GroundPointAt(Formation()[slot].offsetFromMain * Owner().LocalScale().x));
    }
}

void CrowdManager::EnableLivingColliders(bool isEnabled) {
    for (const Handle<CrowdPawn>& pawn : pawns) {
        if (pawn && !pawn->IsKilled()) pawn->EnableColliders(isEnabled);
    }
}

CrowdPawn* CrowdManager::GetClosestPawn(Vector3 position) const {
    CrowdPawn* closest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<CrowdPawn>& pawn : pawns) {
        if (!pawn || pawn->IsKilled()) continue;
        const float distance = SqrLength(pawn->Owner().Position() - position);
        if (distance >= least) continue;
        least = distance;
        closest = pawn;
    }
    return closest;
}

void CrowdManager::Creature_OnHealthChanged(int newHealth) {
    const int size = std::max(newHealth, 0);
    // Going from 5 to 3 gives a loss of 2. A gain gives a negative number, and a hit announced
    // ahead and then taken gives 0 the second time, so neither kills anyone.
    const int lost = std::exchange(currentHealth, size) - size;
    if (size <= std::ssize(points)) SetPointGroupIndex(size - 1);

    const Vector3 blow = (atackNowCreature ? atackNowCreature->Owner() : Owner()).Position();
    for (int i = 0; i < lost; ++i) KillOnePawn(GetClosestPawn(blow));
}

void CrowdManager::KillOnePawn(CrowdPawn* pawn) {
    if (!pawn) return;
    // The main hunter is spared while another pawn lives.
    CrowdPawn& fallen = mainHunter == pawn ? StandInFor(*pawn) : *pawn;
    fallen.Kill(atackNowCreature ? atackNowCreature->GetCreature().AtackForce() : ZERO);

    if (pawns.size() > 1) {
        // Reaches only the waits of earlier deaths, since the new one is added afterwards.
        Tweens::Restart(&delayPawnsDelete);
        Tweens::After(&delayPawnsDelete, delayToSwitchPositions, [this, body = Handle(&fallen)] { GiveUpPlace(body); });
    } else {
        GiveUpPlace(fallen);
    }

    std::erase(killedPawns, nullptr);
    killedPawns.emplace_back(fallen);
    const Tween shrink = Tweens::Scale(fallen.ScaleDownTransform(), 0.f, scaleDeadBodyAnimatioinInfo.duration);
    // The callback holds a plain reference, so the tween must be killed before the body is
    // destroyed elsewhere, as ClearFallen does.
    scaleDeadBodyAnimatioinInfo.Setup(shrink, this).OnComplete([&fallen] { DestroyOwner(&fallen); });
}

// Looks first backwards and then forwards from the pawn: for A, M, B with M hit, A falls, or B if
// A is already dead. With no one else left, the pawn itself is returned.
CrowdPawn& CrowdManager::StandInFor(CrowdPawn& pawn) const {
    const auto isLiving = [](const Handle<CrowdPawn>& other) { return other && !other->IsKilled(); };
    const auto own = std::find(pawns.begin(), pawns.end(), &pawn);
    if (own == pawns.end()) return pawn;
    if (const auto before = std::find_if(std::reverse_iterator(own), pawns.rend(), isLiving); before != pawns.rend()) {
        return **before;
    }
    const auto after = std::find_if(own + 1, pawns.end(), isLiving);
    return after == pawns.end() ? pawn : **after;
}

void CrowdManager::GiveUpPlace(Handle<CrowdPawn> pawn) {
    std::erase(pawns, pawn);
    if (!isNeedReinforce) StartReinforceWait();
}

void CrowdManager::StartReinforceWait() {
    currentReinforceTime = 0.f;
    isNeedReinforce = true;
}

void CrowdManager::ReinforcePawn() {
    if (creature->Health() >= creature->MaxHealth()) return;
    for (int i = 0; i < reinforcePawnsCount; ++i) {
        if (!TryAddReinforcement()) break;
    }
    // Also repeats the attempt after a refusal, for instance while a hit is pending.
    if (creature->Health() < creature->MaxHealth()) StartReinforceWait();
}

bool CrowdManager::TryAddReinforcement() {
    const int larger = std::min(pointGroupIndex + 1, static_cast<int>(points.size()) - 1);
    // A loss can be announced before it is taken: with 4 announced and 5 still held, adding one
    // would announce 6.
    const bool isHitPending = currentHealth < creature->Health();
    // Fallen pawns still in the list take up room too.
    if (isHitPending || pawns.size() >= points[larger].pawnsPoints.size()) return false;

    SetPointGroupIndex(larger);
    const Vector3 outOfSight = FORWARD * Level::PlayerOcclusionVerticalLimits->y;
    CrowdPawn& pawn =
        CreatePawn(*reinforceCrowdPawnTemplate, isNeedRewriteReinforcePawnInfo ? reinforcePawinInfo : defaultPawnInfo,
                   startParent, outOfSight);
    pawn.EnableColliders(true);
    pawn.EnableAtack(true);
    // Comes back through Creature_OnHealthChanged, which raises currentHealth and settles the
    // formation index without killing anyone.
    creature->SetHealth(creature->Health() + 1);
    return true;
}

// Tweens go first, because their callbacks use the pawns that are destroyed next.
void CrowdManager::ClearFallen() {
    Tweens::Kill(this);
    Tweens::Kill(&delayPawnsDelete);
    Extensions::DestroyAllFromScene(killedPawns);
}

void CrowdManager::DestroyPawns() {
    ClearFallen();
    Extensions::DestroyAllFromScene(pawns);
}

// Records who to blame for the losses that follow: their position picks the victims and their
// force throws them. An enemy that is not among the visible range targets leaves the previous
// entry in place.
void CrowdManager::EnemySpawner_OnEnemyCollision(EnemyCreature& enemy, IPlayerDamageObject& damageObject) {
    const Handle<WeaponTarget>* target = Extensions::ValueOrNone(*PawnData::rangeWeaponTargets, enemy.Owner().Id());
    if (target && damageObject.IsPlayer()) atackNowCreature = *target;
}

void CrowdManager::GameWindow_OnJoystick(Vector2 input) {
    if (Length(input) <= 0.f) return;
    GameWindow::OnJoystick.Remove(this);
    EnableLivingColliders(true);
    for (const Handle<CrowdPawn>& pawn : pawns) {
        if (pawn) pawn->EnableAtack(true);
    }
}

void CrowdManager::Level_OnCreatePlayer() {
    Level::OnCreatePlayer.Remove(this);
    SpawnPawns();
}

void CrowdManager::Level_OnRestart() {
    DestroyPawns();
    SpawnPawns();
    // A target that stays in view is not announced again.
    std::erase_if(*PawnData::rangeWeaponTargets,
                  [](const auto& entry) { return !entry.second || !entry.second->GetCreature().IsVisible(); });
}

void CrowdManager::LevelManager_OnLevelEnded() {
    LevelTransitionController::OnBeforePlayerTransition.Remove(this);
    LevelTransitionController::OnNewPlayerSetted.Remove(this);
    // The player getting up must not give the pawns their colliders back.
    Player::OnUp.Remove(this);
    isNeedReinforce = false;
    for (const Handle<CrowdPawn>& pawn : pawns) {
        if (!pawn) continue;
        pawn->EnableAtack(false);
        pawn->EnableColliders(false);
        pawn->Owner().SetParent(&creature->Owner());
    }
    // Also stops delayed GiveUpPlace calls, which would start a new reinforcement wait.
    ClearFallen();
    PawnData::rangeWeaponTargets->clear();
}

void CrowdManager::Transition_OnBeforePlayerTransition() {
    LevelTransitionController::OnBeforePlayerTransition.Remove(this);
    // Has to be set before SpawnPawns, which chooses parent and colliders by it.
    prepareToTransition = true;
}

void CrowdManager::Transition_OnNewPlayerSetted() {
    for (const Handle<CrowdPawn>& pawn : pawns) {
        if (!pawn) continue;
        pawn->Owner().SetParent(startParent);
        pawn->FixJoints();
    }
    GameWindow::OnJoystick.Add(this, &Self::GameWindow_OnJoystick);
    prepareToTransition = false;
}

void CrowdManager::Validate(Faults& faults) const {
    faults.Require(crowdPawnTemplate && reinforceCrowdPawnTemplate, "both pawn templates are needed");
    if (!creature) return faults.Add("creature is missing");
    // Pawns touch enemies as the player does, and a leader with a head would have those touches dropped.
    const Player* leader = Owner().GetComponent<Player>();
    faults.Require(!leader || !leader->HasHeadColliders(), "the crowd's Player must have no headColliders");
    // Reinforcements raise the health, and a bar that has shown a loss does not fill again.
    faults.Require(!creature->HasHealthBar() || creature->IsHealthBarConstant(),
                   "the crowd's health bar must be constant, or none");
    faults.Require(!points.empty() && std::ssize(points) >= creature->MaxHealth(),
                   "points needs a formation for each point of health");
    for (size_t group = 0; group < points.size(); ++group) {
        // SpawnPawns and Creature_OnHealthChanged use health - 1 as the index, so index 2 has to
        // hold 3 places.
        faults.Require(points[group].pawnsPoints.size() == group + 1,
                       fmt::format("formation {0} needs {0} points", group + 1));
    }
}

}  // namespace game
