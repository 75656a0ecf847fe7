/*
 * Builds one row for each branch, then plays the rows in and out one after another. Show fills
 * existedBranches in branch order, and the other methods rely on it: the last row's animation
 * triggers the unveiling on the way in and the closing of the window on the way out.
 */
#include "meta/evolution/branches/branches_window.h"

#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/evolution/branches/ui_branch.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(BranchesWindow);

void BranchesWindow::OnCreate() {
    playButton->OnClick().Add(this, [this] {
        Hide();
        playButton->Lock();
    });
}

void BranchesWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    const auto* info = InfoAs<BranchesWindowInfo>();
    const int savedNumber = ProgressManager::EvolutionBranchNumber();
    // With branch 3 saved, row 4 is unveiled. Zero matches no row, since numbers start at 1, and
    // makes Row return null.
    const int unveiledNumber = info && info->isNeedShowCurrentStateAnimation ? savedNumber + 1 : 0;

    for (int number = 1; number <= CustomGenerator::BranchesCount(); ++number) {
        UiBranch& row = *existedBranches.emplace_back(Instantiate(*uiBranchTemplate, parentForBranch));
        row.CreateBranch(number, number == unveiledNumber);
        row.SetMainScrollRect(*scrollRect);
    }
    ShowRows(Row(unveiledNumber));
    // Scrolls to the saved branch, even when the next one is being unveiled.
    if (const UiBranch* current = Row(savedNumber)) ScrollTo(*current);
}

UiBranch* BranchesWindow::Row(int branchNumber) const {
    const bool exists = branchNumber >= 1 && branchNumber <= std::ssize(existedBranches);
    return exists ? existedBranches[branchNumber - 1].Get() : nullptr;
}

void BranchesWindow::ShowRows(UiBranch* unveiledRow) {
    float delay = 0.f;
    for (const Handle<UiBranch>& row : existedBranches) {
        Action then;
        // The unveiling waits for the last row, so it does not overlap the rows still coming in.
        if (unveiledRow && row == existedBranches.back()) then = [this, unveiledRow] { Unveil(*unveiledRow); };
        Tweens::After(this, delay, [row, then] { row->Show(then); });
        delay += delayBetweenShowBranches;
    }
}

void BranchesWindow::Unveil(UiBranch& row) const {
    row.ShowNewBranchAnimation({moveScrollInBranchAnimationIfo, endScaleInBranchAnimation, scaleUpBranchesAnimationInfo,
                                scaleDownBranchesAnimationInfo, delayForShowFirstState});
}

// The content hangs from its top edge, and is not moved past its ends.
void BranchesWindow::ScrollTo(const UiBranch& row) const {
    UiRect& content = scrollRect->Content();
    // The rows were only just created, so their positions are not usable until the layout is
    // rebuilt.
    content.RebuildLayout();
    const float viewHeight = scrollRect->GetRect().Height();
    const float rowBottom = row.Owner().LocalPosition().y - row.GetRect().Height() / 2;
    // With no offset this puts the row's bottom edge at mid-view. For a view 600 high and a bottom
    // at -1000 it gives 700, which content 1200 high limits to 600. Content shorter than the view
    // stays at 0.
    const float y = yOffsetForShowCurrentUiBranch - viewHeight / 2 - rowBottom;
    content.SetAnchoredY(Clamp(y, 0.f, std::max(content.Height() - viewHeight, 0.f)));
}

void BranchesWindow::Hide(Action onComplete, bool isNeedDestroy) {
    const Action hideWindow = [=, this] { BaseWindow::Hide(onComplete, isNeedDestroy); };
    // Without rows there is no last row to close the window, so it is closed directly.
    if (existedBranches.empty()) return hideWindow();
    float delay = 0.f;
    for (const Handle<UiBranch>& row : existedBranches) {
        const Action then = row == existedBranches.back() ? hideWindow : Action();
        Tweens::After(this, delay, [row, then] { row->Hide(then); });
        delay += delayBetweenHideBranches;
    }
}

}  // namespace game
