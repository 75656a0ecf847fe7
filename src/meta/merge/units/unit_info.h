#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "core/math/min_max_value.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "meta/merge/units/unit_rank.h"

namespace engine {
class Animator;
}

namespace game {

class AlertTextNotification;
class EffectHandler;
class IdleRewardNotification;
class UnitEgg;
struct UnitScaleData;

// A creature on the merge board. It may first wait in an egg, and afterwards pays coins every few seconds.
// A copy that is never initialised is only a figure: it pays nothing and cannot be picked.
class UnitInfo : public Component {
public:
    static constexpr std::string_view EGG_ALERT_TEXT_KEY = "eggalerttext_key";
    static constexpr std::string_view UNIT_ALERT_TEXT_KEY = "unitalerttext_key";

    // An egg starts at `startTime`, with the share `completePercent` of its wait behind it.
    virtual void Initialize(int stateIndex, bool shouldSpawnEgg, DateTime startTime, float completePercent);

    // An index into the branch, not an EvolutionState.
    int GetEvolutionState() const { return evolutionState; }
    void SetEvolutionState(int stateIndex) { evolutionState = stateIndex; }
    int ChunkIndex() const { return chunkIndex; }
    int ChunksInState() const { return chunksInState; }
    void SetChunksInState(int count) { chunksInState = count; }
    UnitRank Rank() const { return {evolutionState, chunkIndex}; }
    bool IsLastInState() const { return chunksInState == chunkIndex + 1; }
    SceneObject& Model() const { return *model; }

    float IdleReward() const { return idleReward; }
    void SetIdleReward(float coins) { idleReward = coins; }

    bool IsInEgg() const { return isInEgg; }
    // When its wait began.
    DateTime SpawnTime() const { return spawnTime; }
    virtual bool CanOpen() const;
    virtual int LeftTime() const;  // seconds
    virtual float CompletePercent() const;
    virtual void SkipTime(int secondsToSkip);
    void OpenEgg();

    // Whether the two are of one kind and both in or both out of an egg.
    bool IsLike(const UnitInfo& other) const { return Rank() == other.Rank() && isInEgg == other.isInEgg; }
    // Asked of the held unit, which may say why not.
    virtual bool CanMerge(const UnitInfo& mergeUnit, const UnitInfo* mainUnit);
    void SpawnMaxLevelNotification() const { ShowAlert(UNIT_ALERT_TEXT_KEY); }

    void Scale(const UnitScaleData& data);
    // The pop of a new unit.
    void Animate();
    // To an offset from where the model rests. An egg goes with it.
    void MoveModel(Vector3 offset, float duration);
    // Moves its rank to where the units of a full row in front leave it readable; on a stand of its own it stays as
    // authored.
    void PlaceRankPlateInRow() const;
    // Takes the clip event of the creatures' dash, which means nothing on the board.
    void Dash() {}

    void Validate(Faults& faults) const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnablePicking() const;
    void ShowAlert(std::string_view textKey) const;

    Handle<Animator> animator;
    DateTime spawnTime;

private:
    void EnterEgg(int eggOpenTime, float completePercent);
    void PayIdleReward();

    int chunkIndex = 0;
    MinMaxValue idleRewardTime{4.5f, 5.5f};  // seconds between payments
    Handle<SceneObject> notificationRoot;
    Handle<IdleRewardNotification> idleRewardNotification;
    Handle<AlertTextNotification> alertTextNotification;
    Handle<SceneObject> model;
    Handle<Collider> collider;
    Handle<UnitEgg> unitEggTemplate;  // none: it never waits in an egg
    Handle<EffectHandler> eggOpenEffect;
    Handle<SceneObject> rankPlate;  // its stars; none: it shows no rank
    Location rankPlateInRow;

    int evolutionState = 0;
    int chunksInState = 0;
    float idleReward = 0.f;
    bool isInEgg = false;
    Handle<UnitEgg> unitEgg;
    float currentTime = 0.f;  // since the last payment
    float randomizedTime = 0.f;
    Vector3 startPosition = ZERO;
    Tween pulse;
    Tween lift;

    AUTHORED(UnitInfo, Component, animator, chunkIndex, idleRewardTime, notificationRoot, idleRewardNotification,
             alertTextNotification, model, collider, unitEggTemplate, eggOpenEffect, rankPlate, rankPlateInRow);
};

}  // namespace game
