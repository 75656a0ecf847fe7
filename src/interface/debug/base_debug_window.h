/*
 * Declares a debug window whose dropdowns hold the choice until a button saves it to the progress
 * and reloads the scene. The scene name and the coin parsing are supplied to the base window
 * through overrides.
 */
#pragma once

#include "core/progress/stored_values.h"
#include "interface/debug/scene_debug_window.h"

namespace game {

// Lets a developer jump to any level of the branch, or to a rare one.
class BaseDebugWindow : public SceneDebugWindow {
public:
    // Public because ChangeConfigVersion loads this scene too.
    static constexpr std::string_view SAMPLE_SCENE_NAME = "SampleScene";

    virtual void SetGenerator(int newGeneratorNumber);

protected:
    void OnCreate() override;

private:
    // The choice is stored under this key, so renaming it would lose the saved value.
    static constexpr StoredFlag IS_ON_DEVICE_TEST_LEVEL{"is_on_device_test_level"};

    std::string_view SceneName() const override { return SAMPLE_SCENE_NAME; }
    std::optional<float> ParseCoins(std::string_view text) const override;
    void ListLevels();
    void JumpToChosenLevel();
    void SetUpRareLevels();
    // Lists the chunks of the rare state that is saved at that moment, so change the state first.
    void ListRareChunks();
    void ChooseRareState(int index);
    void SetUpTestLevel();

    Handle<Button> setLevelButton;
    // Its value is a position across all states of the branch, not a chunk index within one.
    Handle<Dropdown> levelsChoose;
    Handle<Dropdown> rareLevelChoose;
    Handle<Dropdown> rareChunksChoose;
    Handle<Button> chooseRareChunkButton;
    Handle<Toggle> useTestLevel;
    Handle<Toggle> isNeedDisableUi;

    AUTHORED(BaseDebugWindow, SceneDebugWindow, setLevelButton, levelsChoose, rareLevelChoose, rareChunksChoose,
             chooseRareChunkButton, useTestLevel, isNeedDisableUi);
};

}  // namespace game
