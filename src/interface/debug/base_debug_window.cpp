/*
 * Fills dropdowns with chunk names and turns the chosen entry back into saved progress. The level
 * list is flat: it joins the chunks of all states of the saved branch, so ListLevels and
 * JumpToChosenLevel must walk the states in the same order. A jump saves its choice first, then
 * hides the window and reloads the game scene. The rare controls work in the same way through
 * RareStateManager, with the chunk list depending on the chosen state.
 */
#include "interface/debug/base_debug_window.h"

#include "core/config/ab_test_controller.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/progress/progress_manager.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

namespace {

// Keeps the generator's order, so that a position in the dropdown can serve as a chunk index.
void AppendChunkNames(EvolutionState state, std::vector<std::string>& names) {
    for (const auto& chunk : CustomGenerator::Instance()->GetChunksByEvolutionState(state)) {
        names.push_back(chunk->Owner().Name());
    }
}

// Branch numbers start at 1, and the saved branch itself is left out. A number beyond the last
// branch is treated as the last: with 5 branches, a saved 7 adds up branches 1 to 4.
int LevelsBeforeSavedBranch() {
    size_t count = 0;
    for (int number = 1; number < std::min(ProgressManager::EvolutionBranchNumber(), CustomGenerator::BranchesCount());
         ++number) {
        for (const EvolutionState state : CustomGenerator::GetBranch(number).states) {
            count += CustomGenerator::Instance()->GetChunksByEvolutionState(state).size();
        }
    }
    return static_cast<int>(count);
}

}  // namespace

// Takes no notice of the number and only forgets the stored key.
void BaseDebugWindow::SetGenerator(int) {
    Store::DeleteKey("excluded_level_paths");
}

void BaseDebugWindow::OnCreate() {
    SceneDebugWindow::OnCreate();
    ListLevels();
    setLevelButton->OnClick.Add(this, &BaseDebugWindow::JumpToChosenLevel);
    SetUpRareLevels();
    SetUpTestLevel();
    Bind(*isNeedDisableUi, WindowManager::Instance().IsNeedDisableUi(),
         [](bool isOn) { WindowManager::Instance().SetIsNeedDisableUi(isOn); });
}

std::optional<float> BaseDebugWindow::ParseCoins(std::string_view text) const {
    return ParseInt(text);
}

void BaseDebugWindow::ListLevels() {
    std::vector<std::string> names;
    int currentLevelIndex = ProgressManager::ChunkIndexInBranchesLogic();
    for (const EvolutionState state : SavedBranchStates()) {
        // Must come before the names of this state are added, as only the earlier states count.
        // With states of 4, 6 and 5 chunks, chunk 2 of the second state becomes entry 4 + 2 = 6.
        if (state == ProgressManager::EvolutionStateInBranch()) currentLevelIndex += static_cast<int>(names.size());
        AppendChunkNames(state, names);
    }
    // Taken before the names are moved away, and at least 1 because it is a divisor below.
    const auto levelsCount = static_cast<float>(std::max<size_t>(names.size(), 1));
    levelsChoose->SetOptions(std::move(names));
    levelsChoose->SetValue(currentLevelIndex);
    // The lambda holds the dropdown instead of this window, and the tween belongs to the dropdown
    // too.
    Tweens::After(levelsChoose, 0.01f, [dropdown = levelsChoose, levelsCount] {
        for (ScrollView* list : dropdown->Owner().GetComponentsInChildren<ScrollView>(Include::Inactive)) {
            // Entry 0 gives 1, and entry 5 of 20 gives 0.75.
            list->SetNormalizedPosition({0.f, 1.f - static_cast<float>(dropdown->Value()) / levelsCount});
        }
    });
}

void BaseDebugWindow::JumpToChosenLevel() {
    const Level* level = LevelManager::Instance().CurrentLevel();
    // None stands in when no level is loaded.
    const EvolutionState playedState = level ? level->chunk->EvolutionStage() : EvolutionState::None;
    bool hasReachedPlayedState = false;
    int index = levelsChoose->Value();
    for (const EvolutionState state : SavedBranchStates()) {
        const auto count = static_cast<int>(CustomGenerator::Instance()->GetChunksByEvolutionState(state).size());
        // Undoes the flattening of ListLevels. With states of 4, 6 and 5 chunks, entry 6 passes
        // the first state, becomes 2, and selects chunk 2 of the second.
        if (index < count) {
            ProgressManager::SetEvolutionStateInBranch(state);
            ProgressManager::SetChunkIndexInBranchesLogic(index);
            break;
        }
        index -= count;
        // Passed states are reported as completed from the played one on, itself included. Playing
        // the second state and choosing the fourth reports the second and third; a jump backwards
        // reports none, as the loop ends before it meets the played state.
        hasReachedPlayedState |= state == playedState;
        if (hasReachedPlayedState) EvolutionStateManager::Instance().EvolutionStateCompleted(state);
    }
    // The total spans branches: 20 levels in earlier ones and 6 in this one give 26.
    ProgressManager::SetSummaryLastCompletedLevel(LevelsBeforeSavedBranch() +
                                                  CustomGenerator::CompletedLevelsInCurrentBranch());
    // Leaves the rare chunks, which chooseRareChunkButton turns on.
    RareStateManager::Instance().SetIsRareChunksActive(false);
    Hide();
    ReloadGameScene();
}

void BaseDebugWindow::SetUpRareLevels() {
    const RareStateManager& rare = RareStateManager::Instance();
    const bool isAvailable = AbTestController::IsRareStatesAvailable();
    rareLevelChoose->Owner().SetActive(isAvailable);
    rareChunksChoose->Owner().SetActive(isAvailable);
    chooseRareChunkButton->Owner().SetActive(isAvailable);
    // No handlers are attached to the hidden controls.
    if (!isAvailable) return;

    std::vector<std::string> names;
    for (const RareStateInfo& info : rare.RareStates()) names.push_back(EnumName(info.state));
    const auto current = std::ranges::find(names, EnumName(rare.RareEvolutionState()));
    // A state that is not in the list selects the first entry. The index is worked out before the
    // names are moved, since the iterator points into them.
    const int currentIndex = current == names.end() ? 0 : static_cast<int>(current - names.begin());
    rareLevelChoose->SetOptions(std::move(names));
    rareLevelChoose->SetValue(currentIndex);
    ListRareChunks();

    // Attached after the first fill, so setting the initial value does not come back as a choice
    // of the user.
    rareLevelChoose->OnValueChanged.Add(this, &BaseDebugWindow::ChooseRareState);
    rareChunksChoose->OnValueChanged.Add(this,
                                         [](int index) { RareStateManager::Instance().SetRareChunkIndex(index); });
    chooseRareChunkButton->OnClick.Add(this, [this] {
        RareStateManager::Instance().SetIsRareChunksActive(true);
        // Saves the state on display even if the dropdown was never touched, as when it fell back
        // to the first entry.
        ChooseRareState(rareLevelChoose->Value());
        Hide();
        ReloadGameScene();
    });
}

void BaseDebugWindow::ChooseRareState(int index) {
    RareStateManager& rare = RareStateManager::Instance();
    // An index beyond the list leaves the saved state alone.
    if (index < std::ssize(rare.RareStates())) rare.SetRareEvolutionState(rare.RareStates()[index].state);
    ListRareChunks();
}

void BaseDebugWindow::ListRareChunks() {
    std::vector<std::string> names;
    AppendChunkNames(RareStateManager::Instance().RareEvolutionState(), names);
    rareChunksChoose->SetOptions(std::move(names));
    // Without notification, since the handler would write the index straight back to
    // RareStateManager.
    rareChunksChoose->SetValueWithoutNotify(RareStateManager::Instance().RareChunkIndex());
}

void BaseDebugWindow::SetUpTestLevel() {
    // Sets the generator and the stored flag together, so that the two agree.
    const auto apply = [](bool isOn) {
        CustomGenerator::Instance()->SetIsTestLevel(isOn);
        IS_ON_DEVICE_TEST_LEVEL.Set(isOn);
    };
    // Hands the stored choice to the generator as soon as the window is created, before any touch
    // of the toggle.
    apply(IS_ON_DEVICE_TEST_LEVEL.Get());
    Bind(*useTestLevel, IS_ON_DEVICE_TEST_LEVEL.Get(), apply);
}

}  // namespace game
