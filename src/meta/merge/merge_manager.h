#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"
#include "core/singletons/singleton.h"
#include "creatures/effects/effect_generate_info.h"
#include "engine/time/clock.h"
#include "meta/merge/board/chest_arrivals.h"
#include "meta/merge/board/unit_board.h"
#include "meta/merge/board/unit_road.h"
#include "meta/merge/income/board_income.h"
#include "meta/merge/stones/merge_stone_locker.h"
#include "meta/merge/tables/merge_tables.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

struct SavedUnitInfo;

// How the board looks while the main unit is in one state.
struct SceneSettings {
    int evolutionState = 0;  // an index into the branch
    Handle<Texture> background;
    Handle<MergeStoneLocker> sceneObjects;

    RECORD(evolutionState, background, sceneObjects);
};

// What the skip-time button should do.
enum class ButtonState { None, Show, Hide };

// The board between levels, where units are bought, merged and sold. The best unit that it has ever held, the main
// unit, is the player's position in the evolution.
class MergeManager : public Singleton<MergeManager> {
public:
    static constexpr std::string_view CHEST_MERGE = "chest_merge";
    static constexpr std::string_view TIMER_MERGE = "timer_merge";
    // Given for both indices, stands for the unit on sale, or where a price is asked for, the main unit.
    static constexpr int CURRENT = -1;

    Event<EvolutionState /*current*/, EvolutionState /*next*/, int /*chunkIndex*/, int /*chunksInState*/>
        OnMainUnitChanged;
    Event<float /*coins*/> OnUnitSell;

    const UnitBoard& Board() const { return board; }
    const std::vector<UnitMergeInfo>& UnitsInfo() const { return board.UnitsInfo(); }
    // The open slots; a unit's place in this list is what is saved. Empty until the board is built.
    const UnitBoard::Slots& TransformsToSpawn() const { return cachedTransforms; }
    // The copy on the stand. None until the board is built.
    UnitInfo* MainUnit() const;
    // While the main unit is in the first state.
    bool IsTutorial() const { return MainRank().stateIndex == 0; }
    bool IsLastUnit(const UnitInfo& unit) const;

    // Without a slot a random free one is taken. False, and nothing changes, when the board is full or there is no
    // such unit. Without `shouldInstantiate` the stand keeps its old unit even if this one is of a later state.
    bool CreateUnit(DateTime spawnTime, int stateIndex, int chunkIndex, SceneObject* slot = nullptr,
                    bool canPlaySpawnEffect = true, bool shouldInstantiate = true, bool shouldSpawnEgg = true,
                    float completeTimePercent = 0.f);
    // Flies a chest from its value bar, which shows `startValue`, to a free slot.
    bool TrySpawnChest(RewardType chest, float startValue);
    void SpawnChest1Button() { TrySpawnChest(RewardType::Chest1, 1.f); }
    void Spawn() { CreateUnit(Clock::Now(), evolutionState, chunkIndex); }

    void TakeUnit(UnitInfo& unit);
    // Drops the held unit where it is: it moves, merges, is turned away or is sold.
    void Place(UnitInfo& unit);
    void MoveUnit(UnitInfo& unit, Vector3 position) const { board.Move(unit, position); }
    // Both act on the held unit.
    void SellUnit();
    void RemoveUnit(bool shouldDestroy);

    UnitPrice GetUnitPrice(int stateIndex = CURRENT, int chunkIndex = CURRENT) const;
    // Without an entry, of the unit on sale.
    float GetCurrentPrice(const UnitMergeInfo* entry = nullptr) const;
    float GetCurrentAdsReward() const { return GetUnitPrice().AdvertisingReward(); }
    const EggChunkInfo* GetEggInfo(int stateIndex, int chunk) const;
    const MergeChestInfo* GetChestInfo(int chestIndex) const { return tables.ChestOf(chestIndex); }

    void CollectIncome(float amount) { income.Collect(amount); }
    void TrackIncome() { income.Track(); }
    // Offers what the units have earned since the game was last left, once.
    void CheckOffline() const;
    ButtonState CheckSkipTime() const;
    // Moves every egg and chest on by the configured minutes.
    void SkipTime();

    void UnlockStone();
    // None when no stone is for sale.
    std::optional<LockedStonesInfo> CheckUnlockStoneInfo() const;

    // Does nothing before the board is built.
    void SaveUnits() const;
    bool ShouldSavePrefs() const { return shouldSavePrefs; }
    void SetShouldSavePrefs(bool shouldSave) { shouldSavePrefs = shouldSave; }
    void ClearUnitsInfo() { board.Forget(); }

    void ShowWindow() const;
    // The screen height, in pixels from the bottom, that the texts rising from the units stay under, so that they
    // never pass behind the window's progress bar. None while the window is closed.
    std::optional<float> NoticeCeiling() const;
    void SetSceneEnabled(bool isEnabled) const;
    bool ShouldSkipCutScene() const { return skipCutScene; }
    void SetShouldSkipCutScene(bool shouldSkip) { skipCutScene = shouldSkip; }

    // Where popups put the models that the upper layer draws.
    SceneObject& NewUnitPopupTransform() const { return *newUnitPopupTransform; }
    SceneObject& NewMuseumUnitPopupTransform() const { return *newMuseumUnitPopupTransform; }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { income.Update(Time::Delta()); }
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void OnDestroy() override { SaveUnits(); }

    void BuildSlots();
    void DressScene();
    void GrantFirstUnit();
    void SpawnDefaultUnits(const std::vector<SavedUnitInfo>& savedUnits);

    UnitRank MainRank() const;
    UnitRank GetCreatureChunk() const;  // the unit on sale
    UnitBoard::Slots EmptyTransforms() const;
    void PlaySpawnEffect(const UnitInfo& unit) const;
    bool HasLockedStones() const;

    bool IsOverTrash(const UnitInfo& unit, const SceneObject& nearestSlot) const;
    void Merge(UnitInfo& held, UnitInfo& occupant, SceneObject& slot);
    void MergeLastUnits(UnitInfo& held, UnitInfo& occupant, const SceneObject& slot);
    void Consume(UnitInfo& held, UnitInfo& occupant, const SceneObject& slot);
    void ReportMerge(const UnitInfo& held) const;
    void TrackTimerMerge(const UnitInfo& unit, std::string_view type) const;

    void UpdateMainUnit(const UnitInfo& unit, bool shouldSpawnUnit);
    void Evolve(EvolutionState from, EvolutionState to) const;
    void PutOnStand(UnitRank rank);
    void SaveMainUnit(const UnitInfo& unit);
    void TrackMainUnit(UnitRank rank) const;

    Handle<SceneObject> root;  // of the scenery
    Handle<CustomGenerator> generator;
    int evolutionState = 0;  // with `chunkIndex`, what Spawn() makes
    int chunkIndex = 0;
    UnitBoard board;
    UnitBoard::Slots transformsToSpawn;
    UnitBoard::Slots lockedTransformsToSpawn;  // in the order in which they are unlocked
    UnitBoard::Slots tutorialTransformsToSpawn;
    Handle<SceneObject> mainUnitTransform;
    Handle<SceneObject> removeUnitTransform;  // the trash spot
    std::vector<SceneSettings> sceneSettings;
    Handle<SpriteRenderer> background;
    Handle<SceneObject> newMuseumUnitPopupTransform;
    Handle<SceneObject> newUnitPopupTransform;
    Handle<SceneObject> topButtonTransform;
    Handle<SceneObject> bottomButtonTransform;
    Handle<SceneObject> progressBarTransform;
    ChestArrivals chestArrivals;
    bool isNeedScaleChestOnShow = false;
    Handle<EffectHandler> mergeEffect;
    Handle<EffectHandler> buyEffect;
    Handle<EffectHandler> eggSpawnEffect;
    Handle<EffectHandler> sellEffect;
    Handle<EffectHandler> newUnitEffect;
    Handle<EffectHandler> updateMainUnitEffect;  // in the scene, where the others are templates
    EffectGenerateInfo stoneEffectGenerateInfo;
    BoardIncome income;
    bool skipCutScene = false;
    bool shouldShowSampleScene = false;

    UnitRoad road;
    MergeTables tables;
    UnitBoard::Slots cachedTransforms;
    Handle<UnitInfo> currentUnit;
    Handle<UnitInfo> mainUnit;
    Handle<MergeStoneLocker> mergeStoneLocker;
    bool isBuilt = false;
    bool shouldSavePrefs = true;

    AUTHORED(MergeManager, Component, root, generator, evolutionState, chunkIndex, Inlined(board), transformsToSpawn,
             lockedTransformsToSpawn, tutorialTransformsToSpawn, mainUnitTransform, removeUnitTransform, sceneSettings,
             background, newMuseumUnitPopupTransform, newUnitPopupTransform, topButtonTransform, bottomButtonTransform,
             progressBarTransform, Inlined(chestArrivals), isNeedScaleChestOnShow, mergeEffect, buyEffect,
             eggSpawnEffect, sellEffect, newUnitEffect, updateMainUnitEffect, stoneEffectGenerateInfo, Inlined(income),
             skipCutScene, shouldShowSampleScene);
};

}  // namespace game
