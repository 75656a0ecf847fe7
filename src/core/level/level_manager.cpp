/*
 * Swaps one level for the next and carries each level's news to the rest of the game. A rebuild
 * runs in a fixed order: the old level is prepared and destroyed, the generator is reset, a chunk
 * is laid out, and a new level is made and initialized around it. The level's own events then come
 * back through the handlers here, which save and track the result before passing it on. The result
 * of the end is kept in `endedLevelInfo`, and the exit reads it for both its delay and its
 * announcement, so a level has to end before it exits.
 */
#include "core/level/level_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/flow/game_manager.h"
#include "core/level/level.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/progress_manager.h"
#include "engine/tween/tweens.h"
#include "meta/evolution/road_map/road_map_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/chunks/level_by_chunk_generator.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(LevelManager);

void LevelManager::OnCreate() {
    Time::SetTargetFrameRate(GameManager::TARGET_FRAME_RATE);
}

void LevelManager::Validate(Faults& faults) const {
    faults.Require(levelByChunkGenerator && levelInfoByType,
                   "the level manager needs its generator and its level data");
}

Level* LevelManager::CurrentLevel() const {
    return level;
}

CreatureChunk* LevelManager::CreatureChunkTemplate() const {
    return chunkTemplate;
}

int LevelManager::CurrentLevelNumber() {
    // Follows the saved progress, so it moves on as soon as a win is saved: with 4 levels
    // completed it gives 5, and after SaveWin it gives 6 while the won level still exists.
    return ProgressManager::SummaryLastCompletedLevel() + 1;
}

std::string LevelManager::StartTagOf(const CreatureChunk& chunk) {
    const int restarts = ProgressManager::GameRestartCount();
    // The first run has no suffix. With one restart the tag ends in "_2", with two in "_3".
    return chunk.ChunkNameForAnalytic() + (restarts > 0 ? Format("_{0}", restarts + 1) : "");
}

void LevelManager::DestroyAndCreateLevel(bool isImmediate, bool isNeedRecreate, bool isNeedShowEvolutionTransition,
                                         bool isNeedTrackEvent) {
    RareStateManager& rareStates = RareStateManager::Instance();
    // Done ahead of the early return, so a finished rare level is closed even when the existing
    // level is kept.
    if (rareStates.IsCurrentRareLevelCompleted()) rareStates.SetIsRareChunksActive(false);

    // A kept level is not initialized again. Its two events are just raised once more, so
    // listeners can get them twice for the same level.
    if (level && !isNeedRecreate) {
        OnLevelCreated.Raise(*level->ExistedChunk());
        OnLevelInitialized.Raise(level->GetChunkType());
        return;
    }
    // PreDestroy has to run while the level still exists, because it hands the player over to the
    // transition. On the first call there is no level and this is skipped.
    if (level) {
        level->PreDestroy(isImmediate);
        DestroyOwner(level);
    }
    levelByChunkGenerator->ResetGenerator();
    CreateLevel(isNeedShowEvolutionTransition, isNeedTrackEvent);
}

void LevelManager::CreateLevel(bool isNeedShowEvolutionTransition, bool isNeedTrackEvent) {
    // Set first, because LayOutChunk reads it.
    chunkTemplate = levelInfoByType->GetChunks();
    CreatureChunk& chunk = LayOutChunk();
    level = dynamic_cast<Level&>(Instantiate(*levelInfoByType->baseLevel, &Owner()));
    level->Owner().SetName(Format("Level {0}", CurrentLevelNumber()));

    BaseLevelInfo info = levelInfoByType->GetLevelInfo(levelInfoByType->baseLevel);
    info.chunk = chunk;
    info.isNeedShowEvolutionTransition = isNeedShowEvolutionTransition;
    info.isNeedSendEvent = isNeedTrackEvent;

    // The handlers are attached before Initialize because a bonus level already calls
    // StartUnlessBegun in there. Attached later, they could miss that start.
    level->OnLevelEnded.Add(this, &LevelManager::Level_OnLevelEnded);
    level->OnLevelStarted.Add(this, &LevelManager::Level_OnLevelStarted);
    level->OnLevelExit.Add(this, &LevelManager::Level_OnLevelExit);
    level->OnNewChunk.Add(this, &LevelManager::Level_OnNewChunk);

    OnLevelCreated.Raise(chunk);
    level->Initialize(info);
    // Updated after Initialize, since the set-up compares the new chunk with the stage before it.
    // Set earlier, each game level would look like the same stage. Bonus levels leave it alone, so
    // the game level after a bonus is compared with the game level before it.
    if (chunk.GetChunkType() != ChunkType::Bonus) lastGameEvolutionState = chunk.EvolutionStage();
    OnLevelInitialized.Raise(chunk.GetChunkType());
}

// Generates the single chunk, as a bonus one if a bonus is due and has data for this template. The
// template's type is changed just while that happens.
CreatureChunk& LevelManager::LayOutChunk() {
    const ChunkType ownType = chunkTemplate->GetChunkType();
    const BonusLevelByChunkInfo* bonusInfo =
        BonusLevelController::IsBonusLevelAfterLevelEnd()
            ? BonusLevelController::Instance().GetCurrentBonusLevelInfo(*chunkTemplate, 0)
            : nullptr;
    if (bonusInfo) chunkTemplate->OverrideChunkType(ChunkType::Bonus);

    const auto atOrigin = [](Vector3, BaseChunk&, BaseChunk*) { return ZERO; };
    CreatureChunk& chunk =
        *levelByChunkGenerator->GenerateChunks<CreatureChunk>({chunkTemplate}, atOrigin, false, false).front();
    chunk.SetChunkTemplate(chunkTemplate);

    if (bonusInfo) {
        chunk.PrepareChunkForBonusLevel(*bonusInfo);
        // The template outlives this call, so its own type has to be put back, or it would still
        // count as a bonus chunk the next time.
        chunkTemplate->OverrideChunkType(ownType);
    } else {
        // Also clears a flag that was set when no bonus data was found, so that the level does not
        // take itself for a bonus after a win.
        BonusLevelController::SetIsBonusLevelAfterLevelEnd(false);
    }
    return chunk;
}

void LevelManager::Level_OnLevelStarted(bool isNeedTrackEvent) {
    OnLevelStarted.Raise();
    // The flag holds back the analytics only. Listeners have heard of the start by now either way.
    if (!isNeedTrackEvent) return;
    const int number = CurrentLevelNumber();
    if (number == 2) TutorialLogsManager::LogTutorialEvent(TutorialNames::SECOND_LEVEL_STARTED);
    if (number == 3) TutorialLogsManager::LogTutorialEvent(TutorialNames::THIRD_LEVEL_STARTED);
    QuorKitController::TrackLevelStarted(number, canResendLevelStartedEvent, StartTagOf(*level->ExistedChunk()));
}

// A full win is saved and, if asked, tracked. A win that is part of a level is neither. A loss is
// at most tracked, and leaves the level number as it was.
void LevelManager::Level_OnLevelEnded(const LevelOutcome& outcome) {
    const CreatureChunk& chunk = *level->ExistedChunk();
    // Kept here because the next level's set-up asks for it when this chunk is gone.
    isPreviousSuperCreatureLevel = chunk.IsSuperCreatureChunk();
    const int dnkCount = DnkReward();

    if (outcome.isSuccess && !outcome.isPartOfLevel) {
        SaveWin(dnkCount);
        if (outcome.isNeedInvokeQuorKitEvent) TrackWin();
    } else if (!outcome.isSuccess && outcome.isNeedInvokeQuorKitEvent) {
        QuorKitController::TrackLevelFailed(CurrentLevelNumber(), chunk.ChunkNameForAnalytic());
    }

    endedLevelInfo = {.isSuccess = outcome.isSuccess,
                      .coinsCount = outcome.coinsCount,
                      .dnkCount = dnkCount,
                      .dnkAdsMultiplier = AbTestController::DnkMultiplierByAdsInWinWindow(),
                      .chunkType = chunk.GetChunkType()};
    OnLevelEnded.Raise(endedLevelInfo);
}

// The last level of an active rare state pays the reward for the whole state, and other levels pay
// what their chunk says. It is worked out for losses too, but only SaveWin adds it to the
// progress.
int LevelManager::DnkReward() const {
    RareStateManager& rareStates = RareStateManager::Instance();
    if (rareStates.IsRareChunksActive() && rareStates.IsCurrentRareLevelLast()) {
        return rareStates.GetDnkCountForCompleteRareState(rareStates.RareEvolutionState());
    }
    return level->ExistedChunk()->DnkCountForCompleteLevel();
}

void LevelManager::SaveWin(int dnkCount) const {
    // Just game levels add the reward and move the road map, but a won bonus raises the level
    // number as well.
    if (level->GetChunkType() == ChunkType::Game) {
        if (AbTestController::IsDnkLogicActive()) ProgressManager::AddDnk(dnkCount);
        const bool isOnRoadMap = !levelInfoByType->IsTestLevel() && AbTestController::IsRareStatesAvailable() &&
                                 !RareStateManager::Instance().IsRareChunksActive();
        if (isOnRoadMap && levelInfoByType->IsCurrentEvolutionCompleted())
            RoadMapManager::Instance().EvolutionStateCompleted();
    }
    ProgressManager::SetSummaryLastCompletedLevel(CurrentLevelNumber());
}

void LevelManager::TrackWin() const {
    // SaveWin has already run, so the level just won is the last completed one. After winning
    // level 2 this is 2, where CurrentLevelNumber would give 3.
    const int number = ProgressManager::SummaryLastCompletedLevel();
    if (number == 2) TutorialLogsManager::LogTutorialEvent(TutorialNames::SECOND_LEVEL_COMPLETED);
    if (number == 3) TutorialLogsManager::LogTutorialEvent(TutorialNames::THIRD_LEVEL_COMPLETED);
    QuorKitController::TrackLevelCompleted(number, level->ExistedChunk()->ChunkNameForAnalytic());
}

void LevelManager::Level_OnLevelExit(bool isNeedEndWindow, bool isWithDelay) {
    // The result is copied into the callback, so a delayed exit announces the one that was current
    // when the exit was asked for.
    const auto announce = [isNeedEndWindow, ended = endedLevelInfo] { OnLevelExit.Raise(isNeedEndWindow, ended); };
    if (!isWithDelay) return announce();
    Tweens::After(this, ExitDelay(), announce);
}

float LevelManager::ExitDelay() const {
    // A lost bonus level also waits `loseDelay`, as the loss is checked before the chunk type.
    if (!endedLevelInfo.isSuccess) return loseDelay;
    return endedLevelInfo.chunkType == ChunkType::Bonus ? bonusLevelWinDelay : winDelay;
}

}  // namespace game
