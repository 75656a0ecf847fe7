#pragma once

#include "core/game.h"
#include "core/level/chunk_type.h"

namespace game {

class BaseChunk;
class CreatureChunk;

// What a new level is handed.
struct BaseLevelInfo {
    Handle<CreatureChunk> chunk;  // the laid-out instance, not the template
    bool isNeedShowEvolutionTransition = false;
    bool isNeedSendEvent = false;  // tell the analytics of the start
};

// How a level ended.
struct LevelOutcome {
    bool isSuccess = false;
    float coinsCount = 0.f;
    int completedChunksCount = 0;
    int neededChunksCount = 1;
    bool isPartOfLevel = false;
    bool isNeedInvokeQuorKitEvent = false;
};

// The life of a level: it starts at most once, ends at most once after that, and can then be left.
// A step that is out of turn is ignored.
class BaseLevel : public Component {
public:
    Event<bool /*isNeedTrackEvent*/> OnLevelStarted;
    Event<const LevelOutcome&> OnLevelEnded;
    Event<bool /*isNeedShowEndWindow*/, bool /*isWithDelay*/> OnLevelExit;
    Event<BaseChunk&> OnNewChunk;

    virtual void Initialize(const BaseLevelInfo& info);
    // The last call before the level's object is destroyed for the next level.
    virtual void PreDestroy(bool /*isImmediate*/) {}
    virtual void StartLevel(bool isNeedInvokeEvent, bool isNeedTrackEvent);
    virtual void EndLevel(bool isSuccess, float coinsCount, bool isPartOfLevel, bool isNeedInvokeQuorKitEvent);
    virtual void ExitLevel(bool isNeedShowEndWindow, bool isWithDelay);
    void ResetLevel();

    bool IsLevelStarted() const { return isLevelStarted; }
    bool IsLevelEnded() const { return isLevelEnded; }
    bool IsLevelActive() const { return isLevelActive; }
    int CurrentChunkIndex() const { return currentChunkIndex; }
    CreatureChunk* ExistedChunk() const;
    ChunkType GetChunkType() const;

protected:
    BaseLevel() = default;

    BaseLevelInfo baseLevelInfo;

private:
    Handle<CreatureChunk> existedChunk;
    int currentChunkIndex = 0;
    bool isLevelStarted = false;
    bool isLevelEnded = false;
    bool isLevelActive = false;

    AUTHORED(BaseLevel, Component);
};

}  // namespace game
