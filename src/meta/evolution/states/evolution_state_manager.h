#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class Sprite;
}

namespace game {

class CreatureChunk;

struct CutsceneName {
    EvolutionState previousState = EvolutionState::None;
    std::string sceneName;

    RECORD(previousState, sceneName);
};

struct EvolutionStateInfo {
    EvolutionState state = EvolutionState::None;
    int dnkCountForOpen = 0;
    bool isOpened = false;  // unlocked whatever is stored
    std::string stateNameKey;
    std::string previewStateSceneName;
    std::string replyPreviewStateSceneName;  // may be empty
    std::vector<CutsceneName> cutsceneNameByPreviousEvolutionState;
    Handle<Sprite> nextUnlockStateWinWindowImage;
    Handle<Sprite> evolutionStateProgressBarIconImage;

    RECORD(state, dnkCountForOpen, isOpened, stateNameKey, previewStateSceneName, replyPreviewStateSceneName,
           cutsceneNameByPreviousEvolutionState, nextUnlockStateWinWindowImage, evolutionStateProgressBarIconImage);
};

// The remote prices, by position in the authored table.
struct EvolutionStateInfoJson {
    std::vector<int> dnkCounts;

    RECORD(dnkCounts);
};

// Knows each evolution state's name, price, pictures and scenes, and counts how often the player has completed it.
// A state without an entry has no name, price or scenes, and the default pictures.
class EvolutionStateManager : public Singleton<EvolutionStateManager> {
public:
    static constexpr int CALL_ORDER = -300;  // listening before the first level is made

    bool IsEvolutionStateUnlocked(EvolutionState state) const;
    int UnlockedStatesCount() const { return unlockedStatesCount; }
    bool IsEvolutionStateCompleted(EvolutionState state) const;
    int EvolutionStateCompletedCount(EvolutionState state) const;
    void EvolutionStateCompleted(EvolutionState state);
    int GetDnkCountForEvolutionState(EvolutionState state) const { return InfoOf(state).dnkCountForOpen; }

    Sprite* GetUnlockStateWinWindowImage(EvolutionState state) const;
    Sprite* GetEvolutionStateProgressBarIconImage(EvolutionState state) const;
    std::string GetStateNameByState(EvolutionState state) const;

    // Empty when there is no such cutscene.
    std::string GetEvoluteCutsceneName(EvolutionState state, EvolutionState previousState) const;
    std::string GetAnyEvolveCutsceneName(EvolutionState state) const;

    std::string GetPreviewSceneNameForState(EvolutionState state, bool isReplay) const;
    // Every second time through a state shows its replay preview.
    std::string GetPreviewSceneNameForCurrentState(EvolutionState state) const;
    // Both return the scene's name.
    std::string LoadPreviewScene(EvolutionState state, bool isAsync) const;
    std::string LoadPreviewScene(const std::string& sceneName, bool isAsync) const;
    void UnloadCurrentPreviewScene(EvolutionState state) const;
    void UnloadCurrentPreviewScene(const std::string& sceneName) const;
    void UnloadAllPreviewScenes() const;

    void Validate(Faults& faults) const override;

private:
    static constexpr std::string_view IS_EVOLUTION_STATE_UNLOCKED_PREFIX = "is_evolution_state_unlocked_";
    static constexpr std::string_view IS_EVOLUTION_STATE_COMPLETED_PREFIX = "is_evolution_state_completed_";
    static constexpr std::string_view EVOLUTION_STATE_COMPLETE_COUNT = "evolution_state_complete_count";

    void OnCreate() override;
    void ApplyRemotePrices();
    void LevelManager_OnLevelCreated(CreatureChunk& chunk);
    void LevelManager_OnLevelEnded();
    const EvolutionStateInfo& InfoOf(EvolutionState state) const;

    std::vector<EvolutionStateInfo> evolutionStateInfos;
    Handle<Sprite> defaultNextUnlockStateWinWindowImage;
    Handle<Sprite> defaultEvolutionStateProgressBarIconImage;

    int unlockedStatesCount = 0;
    EvolutionState currentChunkEvolutionState = EvolutionState::None;
    bool lastChunkInCurrentEvolution = false;

    AUTHORED(EvolutionStateManager, Component, evolutionStateInfos, defaultNextUnlockStateWinWindowImage,
             defaultEvolutionStateProgressBarIconImage);
};

}  // namespace game
