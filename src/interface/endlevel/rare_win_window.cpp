/*
 * Shows the DNA prize of a completed state and, on the claim, flies it to a bar that opened at the
 * count without the prize, then runs ClaimAll once the flight is over.
 */
#include "interface/endlevel/rare_win_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(RareWinWindow);

void RareWinWindow::OnCreate() {
    BaseWinWindow::OnCreate();
    claimButton->OnClick().Add(this, &RareWinWindow::ClaimButton_OnClick);
}

void RareWinWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWinWindow::Show(std::move(screenInfo));
    // screenInfo has been moved into the base call, so the details are read back through Info.
    const auto& info = Info<RareWinWindowInfo>();
    const std::string stateName = EvolutionStateManager::Instance().GetStateNameByState(info.evolutionState);
    stateNameText->SetText(Format(QuorKitController::GetLocalizedString(STAGE_POSTFIX), stateName));
    dnkCountText->SetText(std::to_string(info.dnkCountForCompleteRareState));
    dnkLayoutUiRect->RebuildLayout();

    WindowManager& windows = WindowManager::Instance();
    // The prize is in the stored total already. With 120 stored and a prize of 20, the bar opens
    // at 100.
    windows.ChangeCountForValueBar(DNK_BAR_INDEX, DnkWithout(info.dnkCountForCompleteRareState));
    windows.ShowValueBar(DNK_BAR_INDEX);
}

void RareWinWindow::Hide(Action onComplete, bool isNeedDestroy) {
    BaseWinWindow::Hide(std::move(onComplete), isNeedDestroy);
    WindowManager::Instance().HideValueBar(DNK_BAR_INDEX);
}

void RareWinWindow::ClaimButton_OnClick() {
    if (!claimGate.TryClaim()) return;
    claimButton->Lock();
    // The 0 is the extra DNA that an ad adds in WinWindow; this claim has none.
    FlyDnk(Info<RareWinWindowInfo>().dnkCountForCompleteRareState, 0, *dnkImageTransform, [this] { ClaimAll(); });
}

}  // namespace game
