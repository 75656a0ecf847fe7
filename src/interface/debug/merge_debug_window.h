#pragma once

#include "interface/debug/scene_debug_window.h"

namespace game {

// The merge scene's debug window: puts any unit on the board, clears it, or skips to the museum.
class MergeDebugWindow : public SceneDebugWindow {
    static constexpr std::string_view MERGE_SCENE_NAME = "MergeScene";

    void OnCreate() override;
    std::string_view SceneName() const override { return MERGE_SCENE_NAME; }
    std::optional<float> ParseCoins(std::string_view text) const override { return ParseFloat(text); }
    void ListChunks(int stateIndex);
    void SpawnUnit() const;
    void ClearBoard() const;
    static void CompleteSequence();

    Handle<Dropdown> evolutionStateDropdown;
    Handle<Dropdown> chunkIndexDropdown;
    Handle<Button> spawnUnitButton;
    Handle<Button> clearAllButton;
    Handle<Button> completeSequence;

    AUTHORED(MergeDebugWindow, SceneDebugWindow, evolutionStateDropdown, chunkIndexDropdown, spawnUnitButton,
             clearAllButton, completeSequence);
};

}  // namespace game
