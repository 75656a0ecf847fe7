/*
 * Looks up the text of a key at creation and writes it to the label.
 */
#include "interface/widgets/labels/localization_item.h"

#include "engine/ui/text/label.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(LocalizationItemRichText);
REGISTER(UiLocalizationItemText);

void LocalizationItemRichText::OnCreate() {
    if (!text) text = Owner().GetComponent<Label>();
    if (!key.empty()) text->SetText(QuorKitController::GetLocalizedString(key));
}

void LocalizationItemRichText::Validate(Faults& faults) const {
    faults.Require(text || Owner().GetComponent<Label>(), "needs a label");
}

void UiLocalizationItemText::OnCreate() {
    // The base step comes first, since it finds the label when none was authored.
    LocalizationItemRichText::OnCreate();
    // A label that already sizes itself keeps its own smallest size.
    if (text->IsAutoSized()) return;
    text->SetAutoSize(true);
    text->SetMinFontSize(SMALLEST_FONT_SIZE);
}

}  // namespace game
