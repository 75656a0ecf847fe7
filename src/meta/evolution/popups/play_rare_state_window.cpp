/*
 * Previews the rare state it was given and, on play, starts its levels and hides.
 */
#include "meta/evolution/popups/play_rare_state_window.h"

#include "core/flow/game_manager.h"
#include "interface/widgets/buttons/custom_button.h"

namespace game {

REGISTER(PlayRareStateWindow);

void PlayRareStateWindow::OnCreate() {
    closeButton->OnClick().Add(this, [this] { Hide(); });
    playButton->OnClick().Add(this, &PlayRareStateWindow::PlayButton_OnClick);
}

void PlayRareStateWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    // Kept for PlayButton_OnClick, which runs after Show; without matching info the earlier value
    // stays.
    if (const auto* info = InfoAs<PlayRareStateWindowInfo>()) rareStateInfo = info->rareStateInfo;
    LoadPreview(rareStateInfo.state);
}

void PlayRareStateWindow::PlayButton_OnClick() {
    GameManager::Instance().StartPlayRareLevels(rareStateInfo);
    Hide();
}

}  // namespace game
