/*
 * Guards the order of a level's life with flags: start, then end, then exit, each announced by an
 * event that listeners outside can follow.
 */
#include "core/level/base_level.h"

#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(BaseLevel);

void BaseLevel::Initialize(const BaseLevelInfo& info) {
    baseLevelInfo = info;
    existedChunk = info.chunk;
    currentChunkIndex = 0;
}

void BaseLevel::StartLevel(bool isNeedInvokeEvent, bool isNeedTrackEvent) {
    if (isLevelStarted || isLevelEnded) return;
    // Raised before the flags change, so a listener that asks IsLevelStarted() still gets false.
    if (isNeedInvokeEvent) OnLevelStarted.Raise(isNeedTrackEvent);
    isLevelActive = true;
    isLevelStarted = true;
}

void BaseLevel::EndLevel(bool isSuccess, float coinsCount, bool isPartOfLevel, bool isNeedInvokeQuorKitEvent) {
    if (!isLevelStarted || isLevelEnded) return;
    OnLevelEnded.Raise({.isSuccess = isSuccess,
                        .coinsCount = coinsCount,
                        .completedChunksCount = currentChunkIndex,
                        .isPartOfLevel = isPartOfLevel,
                        .isNeedInvokeQuorKitEvent = isNeedInvokeQuorKitEvent});
    isLevelEnded = true;
    isLevelActive = false;
}

void BaseLevel::ExitLevel(bool isNeedShowEndWindow, bool isWithDelay) {
    // Changes no flag, so each call after the end raises the event again.
    if (isLevelStarted && isLevelEnded) OnLevelExit.Raise(isNeedShowEndWindow, isWithDelay);
}

void BaseLevel::ResetLevel() {
    // Clears the two flags that block a repeat, after which StartLevel works again. The chunk and
    // its index stay as they are.
    isLevelStarted = false;
    isLevelEnded = false;
}

CreatureChunk* BaseLevel::ExistedChunk() const {
    return existedChunk;
}

ChunkType BaseLevel::GetChunkType() const {
    return existedChunk->GetChunkType();
}

}  // namespace game
