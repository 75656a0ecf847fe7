/*
 * Presents a creature that has just been finished, raises the player's main unit index by one and
 * tracks the new index. Show loads the template named in the window info and passes it to Present
 * before the base window opens. ContinueButton_OnClick then hides this window and opens the
 * museum's screen.
 */
#include "meta/museum/new_museum_unit_window.h"

#include "core/loading/template_loader.h"
#include "core/progress/progress_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/popups/upper_layer_controller.h"
#include "meta/museum/room_super_creature.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(NewMuseumUnitWindow);

void NewMuseumUnitWindow::OnCreate() {
    continueButton->OnClick.Add(this, &NewMuseumUnitWindow::ContinueButton_OnClick);
}

void NewMuseumUnitWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    // With info of another type, or no template at the path, the window still opens but `creature`
    // stays empty, which Hide allows for.
    if (const auto info = std::dynamic_pointer_cast<NewMuseumUnitWindowInfo>(screenInfo)) {
        if (const auto* original = TemplateLoader::LoadObject<RoomSuperCreature>(info->creaturePath))
            Present(*original);
    }
    BaseWindow::Show(std::move(screenInfo));
}

void NewMuseumUnitWindow::Present(const RoomSuperCreature& creatureTemplate) {
    const SceneObject& place = MergeManager::Instance().NewMuseumUnitPopupTransform();
    creature = UpperLayerController::Instance()
                   .Present(creatureTemplate.Owner(), place, *unitImage)
                   .GetComponent<RoomSuperCreature>();
    creature->GetAnimator().SetTrigger(UNLOCK_KEY);

    // Each Present advances the progress, and the tracked index is the raised one.
    ProgressManager::SetMainUnitIndex(ProgressManager::MainUnitIndex() + 1);
    QuorKitController::TrackItem(EnumName(creature->State()), ProgressManager::MainUnitIndex(),
                                 UsualSourceType::SoftCurrency);
}

void NewMuseumUnitWindow::Hide(Action onComplete, bool isNeedDestroy) {
    // The caller's callback runs while the creature still exists; only afterwards are its camera
    // and object removed.
    const auto finish = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (!creature) return;
        UpperLayerController::Instance().DisableUnitCamera();
        DestroyOwner(creature);
    };
    BaseWindow::Hide(finish, isNeedDestroy);
}

void NewMuseumUnitWindow::ContinueButton_OnClick() {
    Hide();
    // Keeps a second click from opening the museum again.
    continueButton->SetEnabled(false);
    WindowManager::Instance().ShowWindow(WindowType::MuseumScreen);
}

}  // namespace game
