#pragma once

#include "core/game.h"
#include "creatures/crowd/crowd_pawn.h"
#include "interface/animation/animation_info.h"

namespace game {

class Creature;
class EnemyCreature;
class IPlayerDamageObject;
class WeaponTarget;

// One place in a formation.
struct CrowdPoint {
    Vector3 offsetFromMain;  // from the leader; the height is ignored
    bool isMainHunter = false;
    bool isNeedOverwritePawn = false;  // with the two below
    Handle<CrowdPawn> crowdPawnTemplate;
    PawnInfo newPawnInfo;

    RECORD(offsetFromMain, isMainHunter, isNeedOverwritePawn, crowdPawnTemplate, newPawnInfo);
};

struct PawnsPointsList {
    std::vector<CrowdPoint> pawnsPoints;

    RECORD(pawnsPoints);
};

// Makes the player a formation of pawns around an unseen leader, one for each point of health. Lost health fells
// pawns, the rest close ranks, and reinforcements walk in after a while.
class CrowdManager : public Component {
public:
    // In the order of their places, with the fallen whose places are not given up yet.
    const std::vector<Handle<CrowdPawn>>& Pawns() const { return pawns; }
    // Among the living.
    CrowdPawn* GetClosestPawn(Vector3 position) const;
    int PointGroupIndex() const { return pointGroupIndex; }

    void SpawnPawns();
    void AddPawn(CrowdPawn& pawn) { pawns.emplace_back(pawn); }
    // The main hunter falls last: while others live, the nearest of them in the list falls in its place.
    void KillOnePawn(CrowdPawn* pawn);
    void ReinforcePawn();

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Subscribe();

    void SetPointGroupIndex(int index);
    const std::vector<CrowdPoint>& Formation() const { return points.at(pointGroupIndex).pawnsPoints; }
    CrowdPawn& CreatePawn(const CrowdPawn& original, const PawnInfo& info, SceneObject* parent, Vector3 offset);
    Vector3 GroundPointAt(Vector3 offset) const;
    void CarryPawns();
    void EnableLivingColliders(bool isEnabled);

    CrowdPawn& StandInFor(CrowdPawn& pawn) const;
    void GiveUpPlace(Handle<CrowdPawn> pawn);
    void StartReinforceWait();
    bool TryAddReinforcement();
    void ClearFallen();
    void DestroyPawns();

    void Creature_OnHealthChanged(int newHealth);
    void EnemySpawner_OnEnemyCollision(EnemyCreature& enemy, IPlayerDamageObject& damageObject);
    void GameWindow_OnJoystick(Vector2 input);
    void Level_OnCreatePlayer();
    void Level_OnRestart();
    void LevelManager_OnLevelEnded();
    void Transition_OnBeforePlayerTransition();
    void Transition_OnNewPlayerSetted();

    std::vector<PawnsPointsList> points;  // the formations for 1, 2, 3... points of health
    Handle<CrowdPawn> crowdPawnTemplate;
    PawnInfo defaultPawnInfo;
    Handle<Creature> creature;
    float delayToSwitchPositions = 0.f;  // seconds for which a fallen pawn keeps its place
    AnimationInfo scaleDeadBodyAnimatioinInfo;
    bool isNeedRewriteReinforcePawnInfo = false;
    float reinforceTime = 0.f;
    int reinforcePawnsCount = 0;
    Handle<CrowdPawn> reinforceCrowdPawnTemplate;
    PawnInfo reinforcePawinInfo;

    std::vector<Handle<CrowdPawn>> pawns;
    std::vector<Handle<CrowdPawn>> killedPawns;
    int pointGroupIndex = 0;
    int currentHealth = 0;
    Handle<CrowdPawn> mainHunter;
    Handle<WeaponTarget> atackNowCreature;
    Handle<SceneObject> startParent;
    float currentReinforceTime = 0.f;
    bool isNeedReinforce = false;
    bool prepareToTransition = false;
    Object delayPawnsDelete;

    AUTHORED(CrowdManager, Component, points, crowdPawnTemplate, defaultPawnInfo, creature, delayToSwitchPositions,
             scaleDeadBodyAnimatioinInfo, isNeedRewriteReinforcePawnInfo, reinforceTime, reinforcePawnsCount,
             reinforceCrowdPawnTemplate, reinforcePawinInfo);
};

}  // namespace game
