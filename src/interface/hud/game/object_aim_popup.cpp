/*
 * Fills a popup with an aim's icon and a localized line, and closes it from its button. SetUp
 * supplies the content and Show makes the button usable and plays the animations. A click raises
 * OnClose first, and then hides and destroys the popup.
 */
#include "interface/hud/game/object_aim_popup.h"

#include "engine/ui/ui.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/chunks/components/aim_object_component.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(ObjectAimPopup);

bool ObjectAimPopup::IsOfferedIn(CreatureChunk& chunk) {
    const auto* aim = chunk.GetChunkComponent<AimObjectComponent>();
    return chunk.GetChunkType() != ChunkType::Bonus && aim && aim->isNeedShowTutorialPopup;
}

void ObjectAimPopup::OnCreate() {
    okButton->OnClick.Add(this, &ObjectAimPopup::OkButton_OnClick);
}

void ObjectAimPopup::SetUp(Sprite* icon, bool isOneAim, bool isNeedOverrideText, const std::string& overridenTextKey) {
    aimImage->SetSprite(icon);
    shadowImage->SetSprite(icon);
    shadowImage->SetEnabled(!isOneAim);
    // The caller's key replaces this one when isNeedOverrideText is set, whether there is one aim
    // or many.
    const std::string_view usualKey = isOneAim ? GO_TO_TEXT_KEY : FIND_ALL_TEXT_KEY;
    aimText->SetText(QuorKitController::GetLocalizedString(isNeedOverrideText ? overridenTextKey : usualKey));
}

void ObjectAimPopup::Show() {
    okButton->SetEnabled(true);
    BaseAnimationExtensions::Show(showHideAnimations);
}

void ObjectAimPopup::HideAndDestroy() {
    // The owner is destroyed in the callback, so it lasts until the hide has played.
    BaseAnimationExtensions::Hide(showHideAnimations, false, this, [this] { DestroyOwner(this); });
}

void ObjectAimPopup::OkButton_OnClick() {
    // Turned off before the event, so a second tap during the hide cannot raise OnClose again.
    okButton->SetEnabled(false);
    OnClose.Raise();
    HideAndDestroy();
}

}  // namespace game
