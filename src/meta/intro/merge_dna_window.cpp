/*
 * Passes touches to the DNA board and loops a finger hint over it. A press picks a unit through
 * the dragger and has the controller lift it, a drag moves it, and a release hands it to Place.
 * The first merge stops the hint.
 */
#include "meta/intro/merge_dna_window.h"

#include "interface/widgets/touch/touch_receiver.h"
#include "meta/intro/dna_merge_controller.h"
#include "meta/merge/units/unit_info.h"

namespace game {

REGISTER(MergeDnaWindow);

void MergeDnaWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    PlayMergeTutorial();
}

void MergeDnaWindow::OnCreate() {
    touchReceiver->OnPointerDownEvent.Add(this, [this](const PointerEvent& touch) {
        DnaMergeController& controller = DnaMergeController::Instance();
        if (UnitInfo* unit = dragger.Press(touch.position, controller.Board())) controller.TakeUnit(*unit);
    });
    touchReceiver->OnDragEvent.Add(this, [this](const PointerEvent& touch) { dragger.Drag(touch.position); });
    touchReceiver->OnPointerUpEvent.Add(this, [this] {
        // Release gives null when the press found no unit, and then nothing is placed.
        if (UnitInfo* unit = dragger.Release()) DnaMergeController::Instance().Place(*unit);
    });
    DnaMergeController::OnMerge.Add(this, &MergeDnaWindow::DnaMergeController_OnMerge);
}

void MergeDnaWindow::PlayMergeTutorial() {
    constexpr size_t FROM = 2;
    constexpr size_t TO = 3;
    const std::vector<UnitMergeInfo>& units = DnaMergeController::Instance().UnitsInfo();
    // The hint goes from the third entry to the fourth, so it needs at least four units; with
    // three, index 3 would be out of range.
    if (units.size() <= TO) return finger.Reset();
    // The callback starts the next pass through this method, so the entries are looked up afresh
    // each time.
    finger.Drag(*this, *units[FROM].transform, *units[TO].transform, [this] { PlayMergeTutorial(); });
}

void MergeDnaWindow::DnaMergeController_OnMerge() {
    if (finger.IsLooping()) finger.Stop();
}

}  // namespace game
