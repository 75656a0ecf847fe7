#pragma once

#include "core/game.h"
#include "core/level/chunk_type.h"
#include "core/modes/bonus/bonus_level_by_chunk_info.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"

namespace game {

class CoinsScoreCanvas;
class CreatureChunk;
class GameMetaInfo;

// Knows where a stage's bonus level lies, and runs one: counts its coins and its countdown.
//
// The timed bonus level after a won level is switched off. A chunk of type Bonus starts its countdown at 0, so it pays
// for what is eaten until its title has hidden.
class BonusLevelController : public Singleton<BonusLevelController> {
public:
    static inline Event<const BonusLevelByChunkInfo&> OnBonusLevelInitialized;
    static inline Event<float /*secondsLeft*/> OnBonusLevelTimeChange;
    static inline Event<int /*coins*/> OnBonusLevelCoinsCountChange;
    static inline Event<> OnFeverModeStart;
    static inline Event<> OnBonusLevelEnd;

    // The stage's settings when the chunk `levelOffset` places on is its bonus level; otherwise none.
    const BonusLevelByChunkInfo* GetBonusLevelInfo(const CreatureChunk& levelChunk, int levelOffset) const;
    // The same, unless this level has its settings already.
    const BonusLevelByChunkInfo* GetCurrentBonusLevelInfo(const CreatureChunk& levelChunk, int offset);
    bool IsBonusLevelNext() const;
    bool IsNextChunkBonus(int currentChunkIndex) const;

    static constexpr bool IsBonusLevelAfterLevelEnd() { return false; }
    static void SetIsBonusLevelAfterLevelEnd(bool isNext) { IS_BONUS_LEVEL_NEXT_KEY.Set(isNext); }

    // Starts counting coins onto the canvas, which is destroyed when the next level is made.
    void SetCoinsScoreCanvas(CoinsScoreCanvas& canvas);
    // Winds up the countdown of a timed bonus level.
    void StartBonusLevel();

    CreatureChunk* Chunk() const;
    bool IsBonusLevelStarted() const { return isBonusLevelStarted; }
    int CoinsCount() const { return coinsCollected; }
    float FeverModeCreatureSpeed() const { return feverModeCreatureSpeed; }
    // Of the level that ended last.
    ChunkType PreviousChunkType() const { return previousChunkType; }
    bool IsPreviousChunkBonus() const { return previousChunkType == ChunkType::Bonus; }
    bool IsNeedResetPlayerPosition() const { return isNeedResetPlayerPosition; }
    Vector3 ResetPlayerPosition() const { return resetPlayerPosition; }

private:
    static constexpr StoredFlag IS_BONUS_LEVEL_NEXT_KEY{"is_bonus_level_next"};
    static constexpr float NO_FEVER = -1.f;

    void OnCreate() override;
    void OnUpdate() override;
    void LevelManager_OnLevelCreated(CreatureChunk& newChunk);
    void LevelManager_OnLevelEnded();
    void BonusLevelUIController_OnBonusLevelUIShow();
    void EnemyCreature_OnNeedUpdateScore(int worth);
    void StopCounting();
    void CompleteBonusLevel();

    Handle<GameMetaInfo> gameMeta;
    BonusLevelByChunkInfo defaultBonusLevelInfo;
    float feverModeCreatureSpeed = 0.f;

    std::vector<BonusLevelByStages> bonusLevelInfoByStages;
    const BonusLevelByChunkInfo* currentBonusLevelInfo = nullptr;  // one of the above
    Handle<CreatureChunk> chunk;
    Handle<CoinsScoreCanvas> coinsScoreCanvas;
    int coinsCollected = 0;
    float bonusLevelTime = 0.f;      // seconds left
    float feverModeTime = NO_FEVER;  // the fever begins with this much left
    bool isBonusLevelStarted = false;
    bool isFeverModeStarted = false;
    ChunkType previousChunkType = ChunkType::Game;
    bool isNeedResetPlayerPosition = false;
    Vector3 resetPlayerPosition = ZERO;

    AUTHORED(BonusLevelController, Component, gameMeta, defaultBonusLevelInfo, feverModeCreatureSpeed);
};

}  // namespace game
