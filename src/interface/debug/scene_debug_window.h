#pragma once

#include "core/evolution/evolution_state.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

namespace game {

class ConsoleWindow;

// The controls that the debug windows of the level scene and of the merge scene have in common.
class SceneDebugWindow : public BaseWindow {
protected:
    void OnCreate() override;

    virtual std::string_view SceneName() const = 0;
    // What the coin field says; none when it is no number.
    virtual std::optional<float> ParseCoins(std::string_view text) const = 0;
    void ReloadGameScene() const { Scenes::Load(SceneName()); }
    // Shows the value, and hands each change to `set`.
    void Bind(Toggle& toggle, bool value, std::function<void(bool)> set);

    // The stages of the saved branch.
    static const std::vector<EvolutionState>& SavedBranchStates();

private:
    void AddCoins() const;
    void AddSkipTickets() const;
    void ResetSavedData();

    Handle<Button> closeButton;
    Handle<Button> resetPrefs;
    Handle<Button> addCSkipTicketsButton;
    Handle<InputField> addSkipTicketsInputField;
    Handle<Button> addCoinsButton;
    Handle<InputField> addCoinsInputField;
    Handle<Toggle> isNeedShowFps;
    Handle<Toggle> isNeedDisableAds;
    Handle<Toggle> isDataFromQuorKit;
    Handle<Button> consoleButton;
    Handle<ConsoleWindow> consoleWindowTemplate;
    bool isNeedReloadOnClose = false;

    AUTHORED(SceneDebugWindow, BaseWindow, closeButton, resetPrefs, addCSkipTicketsButton, addSkipTicketsInputField,
             addCoinsButton, addCoinsInputField, isNeedShowFps, isNeedDisableAds, isDataFromQuorKit, consoleButton,
             consoleWindowTemplate, isNeedReloadOnClose);
};

}  // namespace game
