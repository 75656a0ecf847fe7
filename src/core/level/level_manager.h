#pragma once

#include "core/game.h"
#include "core/level/ended_level_info.h"
#include "core/singletons/singleton.h"

namespace game {

class BaseChunk;
class CreatureChunk;
class CustomGenerator;
class Level;
class LevelByChunkGenerator;
struct LevelOutcome;

// Owns the level scene's one level: builds it, tells the rest of the game about its life, and saves its result.
class LevelManager : public Singleton<LevelManager> {
public:
    // Before the set-up: the level has no player, terrain or enemies yet.
    static inline Event<CreatureChunk&> OnLevelCreated;
    static inline Event<ChunkType> OnLevelInitialized;
    static inline Event<> OnLevelStarted;
    // After the result has been saved.
    static inline Event<const EndedLevelInfo&> OnLevelEnded;
    static inline Event<bool /*isNeedShowEndWindow*/, const EndedLevelInfo&> OnLevelExit;
    static inline Event<BaseChunk&> OnNewChunk;

    static inline Global<bool> IsCurrentLevelNeedDestroyAfterCreatureRoom;

    // The only way a level is made. Without `isNeedRecreate` a level that exists stays, and is announced again.
    void DestroyAndCreateLevel(bool isImmediate = false, bool isNeedRecreate = true,
                               bool isNeedShowEvolutionTransition = true, bool isNeedTrackEvent = true);
    void Validate(Faults& faults) const override;

    Level* CurrentLevel() const;
    CreatureChunk* CreatureChunkTemplate() const;
    // The stage of the last game level. While a level is being set up, that is still the one before it.
    EvolutionState CurrentLastGameEvolutionState() const { return lastGameEvolutionState; }
    bool IsPreviousSuperCreatureLevel() const { return isPreviousSuperCreatureLevel; }

    // Of the level being played, counting from 1.
    static int CurrentLevelNumber();
    // The chunk's name for the analytics, with the number of this run through the evolution from the second on.
    static std::string StartTagOf(const CreatureChunk& chunk);

    Handle<Level> level;

private:
    void OnCreate() override;
    void CreateLevel(bool isNeedShowEvolutionTransition, bool isNeedTrackEvent);
    CreatureChunk& LayOutChunk();

    void Level_OnLevelStarted(bool isNeedTrackEvent);
    void Level_OnLevelEnded(const LevelOutcome& outcome);
    void Level_OnLevelExit(bool isNeedEndWindow, bool isWithDelay);
    void Level_OnNewChunk(BaseChunk& chunk) { OnNewChunk.Raise(chunk); }

    int DnkReward() const;
    void SaveWin(int dnkCount) const;
    void TrackWin() const;
    float ExitDelay() const;

    Handle<LevelByChunkGenerator> levelByChunkGenerator;
    Handle<CustomGenerator> levelInfoByType;
    bool canResendLevelStartedEvent = true;
    // Seconds until a delayed exit.
    float winDelay = 3.f;
    float bonusLevelWinDelay = 3.f;
    float loseDelay = 3.f;

    EndedLevelInfo endedLevelInfo;
    Handle<CreatureChunk> chunkTemplate;
    EvolutionState lastGameEvolutionState = EvolutionState::None;
    bool isPreviousSuperCreatureLevel = false;

    AUTHORED(LevelManager, Component, levelByChunkGenerator, levelInfoByType, canResendLevelStartedEvent, winDelay,
             bonusLevelWinDelay, loseDelay);
};

}  // namespace game
