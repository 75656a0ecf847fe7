/*
 * Names the completed stage and previews the next one, with buttons chosen by two flags. Later and
 * play merely hide the window, and the reward button hides it once the video has been rewarded.
 * None of the three reports a choice back to the opener.
 */
#include "meta/evolution/popups/evolve_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(EvolveWindow);

void EvolveWindow::OnCreate() {
    laterButton->OnClick().Add(this, [this] { Hide(); });
    playButton->OnClick().Add(this, [this] { Hide(); });
    playForRewardButton->OnClick().Add(this, &EvolveWindow::PlayForAdButton_OnClick);
}

void EvolveWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    const EvolveWindowInfo* info = InfoAs<EvolveWindowInfo>();
    if (!info) return;

    const auto offer = [](CustomButton& button, bool isOffered) {
        button.Owner().SetActive(isOffered);
        if (isOffered) button.Show();
    };
    // An evolution for an ad offers the video, with the later button beside it unless
    // isNeedOnlyContinue is set; without the ad, isNeedOnlyContinue brings up the play button
    // alone.
    offer(*playForRewardButton, info->isEvolutionForAd);
    offer(*playButton, !info->isEvolutionForAd && info->isNeedOnlyContinue);
    offer(*laterButton, info->isEvolutionForAd && !info->isNeedOnlyContinue);

    completedStageText->SetText(
        Format(QuorKitController::GetLocalizedString(COMPLETED_STAGE_TEXT_POSTFIX_KEY),
               EvolutionStateManager::Instance().GetStateNameByState(info->completedEvolutionState)));
    LoadPreview(info->nextEvolutionState);
}

void EvolveWindow::PlayForAdButton_OnClick() {
    AdsManager::ShowRewarded(AD_REWARDED_EVOLUTION_TO_NEXT_STAGE, WhileAlive([this](bool isRewarded) {
                                 if (isRewarded) {
                                     Hide();
                                 } else {
                                     // Without a reward the window stays open, and the button is
                                     // shown again for another try.
                                     playForRewardButton->Show();
                                 }
                             }));
}

}  // namespace game
