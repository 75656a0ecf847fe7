#pragma once

#include "interface/debug/base_debug_window.h"

namespace game {

// The level scene's debug window.
class DebugWindow : public BaseDebugWindow {
public:
    static constexpr int NO_OVERRIDE = -1;

    // With the goal that the developer typed for the running level, or NO_OVERRIDE.
    static inline Event<int> OnDebugWindowClosed;

    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    void OnCreate() override;
    void ShowChestRoom();

    Handle<InputField> creaturesCountForEatenInputField;
    Handle<InputField> addDnkInputField;
    Handle<Button> addDnkButton;
    Handle<Button> showChestRoomButton;
    Handle<Toggle> isTestLevel;

    int creaturesCountForEaten = NO_OVERRIDE;
    bool isNeedOpenMenuScreen = false;

    AUTHORED(DebugWindow, BaseDebugWindow, creaturesCountForEatenInputField, addDnkInputField, addDnkButton,
             showChestRoomButton, isTestLevel);
};

}  // namespace game
