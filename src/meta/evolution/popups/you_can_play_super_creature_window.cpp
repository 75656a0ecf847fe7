/*
 * Adds a level name and a later button to the preview window, whose continue button and scene
 * handling it reuses.
 */
#include "meta/evolution/popups/you_can_play_super_creature_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(YouCanPlaySuperCreatureWindow);

void YouCanPlaySuperCreatureWindow::OnCreate() {
    // Connects the continue button; without it a click there would not raise OnContinue.
    PreviewStateWindow::OnCreate();
    laterCustomButton->OnClick().Add(this, &YouCanPlaySuperCreatureWindow::LaterButton_OnClick);
}

void YouCanPlaySuperCreatureWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    PreviewStateWindow::Show(std::move(screenInfo));
    const auto* info = InfoAs<YouCanPlaySuperCreatureWindowInfo>();
    if (!info) return;
    const std::string pattern = QuorKitController::GetLocalizedString(SUPER_CREATURE_LEVEL_POSTFIX_NAME_KEY);
    levelNameText->SetText(Format(pattern, info->creatureLevelName) + "!");
}

void YouCanPlaySuperCreatureWindow::LaterButton_OnClick() {
    OnLaterClicked.Raise();
    // Keeps a second click from raising the event again while the window hides.
    laterCustomButton->Lock();
    Close();
}

}  // namespace game
