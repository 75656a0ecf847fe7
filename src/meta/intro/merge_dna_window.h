#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"
#include "meta/merge/board/unit_dragger.h"
#include "meta/merge/tutorial/finger_hint.h"

namespace game {

class TouchReceiver;

// The DNA scene's screen. It carries the units under the finger, and shows a merge until the player has made one.
class MergeDnaWindow : public BaseWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    void OnCreate() override;
    void PlayMergeTutorial();
    void DnaMergeController_OnMerge();

    Handle<TouchReceiver> touchReceiver;
    UnitDragger dragger;
    FingerHint finger;

    AUTHORED(MergeDnaWindow, BaseWindow, touchReceiver, Inlined(dragger), Inlined(finger));
};

}  // namespace game
