/*
 * Looks up authored data for evolution states and stores the player's progress through them.
 * Creation applies the remote prices and counts the unlocked states. A new level leaves a note of
 * its state and of whether it is the last chunk, and the level's end uses that note to record a
 * completion. The stored count in turn chooses between the ordinary and the replay preview scene.
 */
#include "meta/evolution/states/evolution_state_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/level/level_manager.h"
#include "core/progress/stored_values.h"
#include "engine/ui/sprite.h"
#include "meta/evolution/previews/preview_scene_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(EvolutionStateManager);

namespace {

// The enumerator's name is part of the key, as in "is_evolution_state_unlocked_Chest", so renaming
// an enumerator cuts it off from its stored progress.
std::string StateKey(std::string_view prefix, EvolutionState state) {
    return std::string(prefix) + EnumName(state);
}

}  // namespace

void EvolutionStateManager::OnCreate() {
    LevelManager::OnLevelCreated.Add(this, &EvolutionStateManager::LevelManager_OnLevelCreated);
    LevelManager::OnLevelEnded.Add(this, &EvolutionStateManager::LevelManager_OnLevelEnded);
    ApplyRemotePrices();
    // Each unlocked state adds 1, as true converts to 1.
    for (const EvolutionStateInfo& info : evolutionStateInfos)
        unlockedStatesCount += IsEvolutionStateUnlocked(info.state);
}

void EvolutionStateManager::ApplyRemotePrices() {
    const auto remote = JsonHelper::GetFromJson<EvolutionStateInfoJson>(AbTestController::EvolutionStateInfoJson());
    if (!remote) return;
    // Prices are matched by index, so reordering the authored table changes who gets which. With
    // three entries and remote prices {10, 20}, the first two are replaced, and the third keeps
    // its authored price and logs an error. Surplus remote prices are ignored.
    for (size_t i = 0; i < evolutionStateInfos.size(); ++i) {
        if (i < remote->dnkCounts.size()) {
            evolutionStateInfos[i].dnkCountForOpen = remote->dnkCounts[i];
        } else {
            CustomDebug::LogError("EvolutionStateInfoJson not filled in quor kit");
        }
    }
}

// The end event brings no chunk with it, so what it needs is remembered here.
void EvolutionStateManager::LevelManager_OnLevelCreated(CreatureChunk& chunk) {
    lastChunkInCurrentEvolution = CustomGenerator::IsLastChunkInCurrentEvolution();
    currentChunkEvolutionState = chunk.EvolutionStage();
}

void EvolutionStateManager::LevelManager_OnLevelEnded() {
    if (lastChunkInCurrentEvolution) EvolutionStateCompleted(currentChunkEvolutionState);
}

// The first entry with this state wins. An unlisted state gets a shared empty entry, static so
// that the returned reference stays valid, and callers need no null check.
const EvolutionStateInfo& EvolutionStateManager::InfoOf(EvolutionState state) const {
    static const EvolutionStateInfo NO_INFO;
    const auto found = std::ranges::find(evolutionStateInfos, state, &EvolutionStateInfo::state);
    return found == evolutionStateInfos.end() ? NO_INFO : *found;
}

bool EvolutionStateManager::IsEvolutionStateUnlocked(EvolutionState state) const {
    // An authored isOpened settles the matter before the stored flag is read.
    return InfoOf(state).isOpened || CustomPrefs::GetBool(StateKey(IS_EVOLUTION_STATE_UNLOCKED_PREFIX, state));
}

bool EvolutionStateManager::IsEvolutionStateCompleted(EvolutionState state) const {
    return CustomPrefs::GetBool(StateKey(IS_EVOLUTION_STATE_COMPLETED_PREFIX, state));
}

int EvolutionStateManager::EvolutionStateCompletedCount(EvolutionState state) const {
    return StoredCount{StateKey(EVOLUTION_STATE_COMPLETE_COUNT, state)}.Get();
}

// Every call adds one, so call it once per completion: a stored 2 becomes 3, which also switches
// the preview scene.
void EvolutionStateManager::EvolutionStateCompleted(EvolutionState state) {
    CustomPrefs::SetBool(StateKey(IS_EVOLUTION_STATE_COMPLETED_PREFIX, state), true);
    CustomPrefs::SetInt(StateKey(EVOLUTION_STATE_COMPLETE_COUNT, state), EvolutionStateCompletedCount(state) + 1);
}

Sprite* EvolutionStateManager::GetUnlockStateWinWindowImage(EvolutionState state) const {
    Sprite* image = InfoOf(state).nextUnlockStateWinWindowImage;
    return image ? image : defaultNextUnlockStateWinWindowImage.Get();
}

Sprite* EvolutionStateManager::GetEvolutionStateProgressBarIconImage(EvolutionState state) const {
    // Chest takes the default icon even if its entry has one of its own.
    Sprite* icon = state == EvolutionState::Chest ? nullptr : InfoOf(state).evolutionStateProgressBarIconImage.Get();
    return icon ? icon : defaultEvolutionStateProgressBarIconImage.Get();
}

std::string EvolutionStateManager::GetStateNameByState(EvolutionState state) const {
    return QuorKitController::GetLocalizedString(InfoOf(state).stateNameKey);
}

std::string EvolutionStateManager::GetEvoluteCutsceneName(EvolutionState state, EvolutionState previousState) const {
    const auto& cutscenes = InfoOf(state).cutsceneNameByPreviousEvolutionState;
    const auto found = std::ranges::find(cutscenes, previousState, &CutsceneName::previousState);
    return found == cutscenes.end() ? std::string() : found->sceneName;
}

std::string EvolutionStateManager::GetAnyEvolveCutsceneName(EvolutionState state) const {
    const auto& cutscenes = InfoOf(state).cutsceneNameByPreviousEvolutionState;
    // The first cutscene in authored order is taken, whatever state it leads from.
    return cutscenes.empty() ? std::string() : cutscenes.front().sceneName;
}

std::string EvolutionStateManager::GetPreviewSceneNameForState(EvolutionState state, bool isReplay) const {
    const EvolutionStateInfo& info = InfoOf(state);
    const bool hasReplay = !info.replyPreviewStateSceneName.empty();
    // A state with no replay scene shows its ordinary one in both cases.
    return isReplay && hasReplay ? info.replyPreviewStateSceneName : info.previewStateSceneName;
}

std::string EvolutionStateManager::GetPreviewSceneNameForCurrentState(EvolutionState state) const {
    // The parity of the count decides: 0 completions give the ordinary scene, 1 the replay, 2 the
    // ordinary one again.
    return GetPreviewSceneNameForState(state, EvolutionStateCompletedCount(state) % 2 != 0);
}

std::string EvolutionStateManager::LoadPreviewScene(EvolutionState state, bool isAsync) const {
    return LoadPreviewScene(GetPreviewSceneNameForCurrentState(state), isAsync);
}

std::string EvolutionStateManager::LoadPreviewScene(const std::string& sceneName, bool isAsync) const {
    return PreviewSceneManager::LoadPreviewScene(sceneName, isAsync);
}

void EvolutionStateManager::UnloadCurrentPreviewScene(EvolutionState state) const {
    // The name is worked out afresh from the count. If a completion may be recorded between
    // loading and unloading, keep the name that LoadPreviewScene returned and use the other
    // overload.
    UnloadCurrentPreviewScene(GetPreviewSceneNameForCurrentState(state));
}

void EvolutionStateManager::UnloadCurrentPreviewScene(const std::string& sceneName) const {
    PreviewSceneManager::UnloadPreviewScene(sceneName);
}

void EvolutionStateManager::UnloadAllPreviewScenes() const {
    PreviewSceneManager::UnloadAllPreviewScenes();
}

void EvolutionStateManager::Validate(Faults& faults) const {
    const auto requireScene = [&faults](const std::string& name) {
        faults.Require(Scenes::Exists(name), "there is no scene \"" + name + "\"");
    };
    for (const EvolutionStateInfo& info : evolutionStateInfos) {
        // InfoOf finds the first entry for a state, so a second entry with the same state gets a
        // different address back and is reported.
        faults.Require(&InfoOf(info.state) == &info, EnumName(info.state) + " is listed twice");
        requireScene(info.previewStateSceneName);
        if (!info.replyPreviewStateSceneName.empty()) requireScene(info.replyPreviewStateSceneName);
        for (const CutsceneName& cutscene : info.cutsceneNameByPreviousEvolutionState) requireScene(cutscene.sceneName);
    }
}

}  // namespace game
