/*
 * Offers a restart of the evolution and carries it out. Opening the window fills in the next bonus
 * and whether another super creature is left, both taken from the restart count, and clears the
 * request to show the offer. Closing keeps the offer available for later, while restarting
 * withdraws it, resets the progress and reloads the scene.
 */
#include "meta/merge/popups/restart_window.h"

#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "meta/evolution/states/game_meta_info.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/merge_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(RestartWindow);

void RestartWindow::OnCreate() {
    restartButton->OnClick.Add(this, &RestartWindow::RestartButton_OnClick);
    closeButton->OnClick.Add(this, [this] { Close(true); });
    openCreatureField->SetActive(IsSuperCreatureLeft());
    rewardText->SetText(Format(QuorKitController::GetLocalizedString(REWARD_KEY), NextBonusPercent()));
    ProgressManager::SetShouldShowRestart(false);
    QuorKitController::TrackEvent(REPLAY_OFFER);
}

int RestartWindow::NextBonusPercent() {
    const std::vector<double>& coefficients = CurrencyConvertationService::RestartRewardCoefficients();
    if (coefficients.empty()) return DEFAULT_BONUS_PERCENT;
    // The count of past restarts picks the next coefficient, and the last one repeats. With 1.5, 2
    // and 3, no restarts give 50 percent, and five give index 2, so 200.
    const size_t next = std::min<size_t>(ProgressManager::GameRestartCount(), coefficients.size() - 1);
    return RoundToInt(static_cast<float>((coefficients[next] - 1.0) * 100.0));
}

bool RestartWindow::IsSuperCreatureLeft() {
    const GameMetaInfo* meta = GameMetaInfo::Instance();
    // With 3 super creatures, counts 0 to 2 still promise one; a count of 3 does not.
    return meta && ProgressManager::GameRestartCount() < std::ssize(meta->SuperCreaturesInfos());
}

void RestartWindow::Close(bool canRestartLater) {
    ProgressManager::SetCanShowRestart(canRestartLater);
    restartButton->SetEnabled(false);
    closeButton->SetEnabled(false);
    Hide();
}

void RestartWindow::RestartButton_OnClick() {
    Close(false);
    ProgressManager::RestartGameplay();
    CustomGenerator::Instance()->ResetLevelInfo();
    // The board still holds the old run's units, so its saving is turned off before the reload to
    // keep them out of the progress just reset. The window can also open where no board exists.
    if (MergeManager::IsInstanceExist()) MergeManager::Instance().SetShouldSavePrefs(false);
    QuorKitController::TrackEvent(REPLAY_TAP);
    MergeSceneRouting::ReloadGameScene();
}

}  // namespace game
