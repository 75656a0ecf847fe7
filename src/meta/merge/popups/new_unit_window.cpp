/*
 * Presents a copy of the main unit in a popup, drawn by the upper layer's camera into the window's
 * image. Show makes the copy before the window appears, and Hide removes it once the window has
 * closed. The buttons close the popup or start a level.
 */
#include "meta/merge/popups/new_unit_window.h"

#include "engine/ui/ui.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/popups/upper_layer_controller.h"
#include "meta/merge/units/unit_info.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(NewUnitWindow);

void NewUnitWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    const MergeManager& board = MergeManager::Instance();
    // Without a main unit the window still opens, but no copy is made.
    if (const UnitInfo* mainUnit = board.MainUnit()) {
        unit = UpperLayerController::Instance().Present(mainUnit->Owner(), board.NewUnitPopupTransform(), *unitImage);
        // The unit on the stand is in the middle of its own pop.
        unit->GetComponent<UnitInfo>()->Model().SetLocalScale(ONE);
    }
    QuorKitController::TrackEvent(NEW_UNIT_OFFER);
    BaseWindow::Show(std::move(screenInfo));
}

void NewUnitWindow::Hide(Action onComplete, bool isNeedDestroy) {
    // The copy and the camera are needed until the closing ends, so they are cleaned up in the
    // callback. It holds its own handle to the copy, and so does not depend on the window still
    // existing.
    BaseWindow::Hide(
        [onComplete = std::move(onComplete), shown = unit] {
            if (onComplete) onComplete();
            UpperLayerController::Instance().DisableUnitCamera();
            engine::Destroy(shown);
        },
        isNeedDestroy);
}

void NewUnitWindow::OnCreate() {
    closeButton->OnClick.Add(this, [this] { Hide(); });
    playButton->OnClick.Add(this, [] {
        QuorKitController::TrackEvent(PLAY_TAP);
        MergeSceneRouting::PlayLevel();
    });
}

}  // namespace game
