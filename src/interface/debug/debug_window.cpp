#include "interface/debug/debug_window.h"

#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest_room_controller.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(DebugWindow);

void DebugWindow::OnCreate() {
    const bool isTesting = CustomGenerator::Instance()->IsTestLevel();
    BaseDebugWindow::OnCreate();
    isNeedOpenMenuScreen = WindowManager::Instance().IsWindowActive(WindowType::MenuScreen);
    WindowManager::Instance().Hide(WindowType::MenuScreen);

    CustomGenerator::Instance()->SetIsTestLevel(isTesting);
    Bind(*isTestLevel, isTesting, [this](bool isOn) {
        CustomGenerator& generator = *CustomGenerator::Instance();
        generator.SetIsTestLevel(isOn && generator.IsTestLevel());
        isTestLevel->SetOnWithoutNotify(generator.isTestLevel);
    });
    creaturesCountForEatenInputField->OnValueChanged.Add(this, [this](const std::string& text) {
        if (const int count = ParseInt(text).value_or(0); count > 0) creaturesCountForEaten = count;
    });
    addDnkButton->OnClick.Add(this,
                              [this] { ProgressManager::AddDnk(ParseInt(addDnkInputField->Text()).value_or(0)); });
    // Only the level scene has a chest room; elsewhere the button would conjure an empty one.
    showChestRoomButton->Owner().SetActive(ChestRoomController::IsInstanceExist());
    showChestRoomButton->OnClick.Add(this, &DebugWindow::ShowChestRoom);
}

void DebugWindow::Hide(Action onComplete, bool isNeedDestroy) {
    BaseDebugWindow::Hide(std::move(onComplete), isNeedDestroy);
    if (isNeedOpenMenuScreen) WindowManager::Instance().ShowWindow(WindowType::MenuScreen);
    OnDebugWindowClosed.Raise(creaturesCountForEaten);
}

// Enters the room with a key of its own: hiding the game window alone would leave the level without its stick
// until some room is left.
void DebugWindow::ShowChestRoom() {
    isNeedOpenMenuScreen = false;
    Hide();
    WindowManager& windows = WindowManager::Instance();
    windows.Hide(WindowType::GameScreen);
    ChestRoomController::OnChestRoomExit.Add(&windows, [&windows] {
        ChestRoomController::OnChestRoomExit.Remove(&windows);
        windows.ShowWindow(WindowType::GameScreen);
    });
    ChestRoomController::Instance().DebugShowChestRoom();
}

}  // namespace game
