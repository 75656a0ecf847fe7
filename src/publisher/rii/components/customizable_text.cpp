/*
 * Shows a localised text on a label at creation and lets a layout change its text and style.
 * Without a label, writes are skipped.
 */
#include "publisher/rii/components/customizable_text.h"

#include "publisher/rii/components/rii_customization_utils.h"
#include "publisher/rii/components/rii_look_export.h"
#include "publisher/rii/components/rii_reward_texts.h"

namespace game {

REGISTER(CustomizableText);

void CustomizableText::OnCreate() {
    // The label's authored text stays when the code is empty or has no translation.
    if (targetText) SetText(GetLocalizedStringOrDefault(localizationCode, targetText->Text()));
}

void CustomizableText::SetText(std::string_view text) {
    if (targetText) targetText->SetText(text);
}

void CustomizableText::ApplyInternal(const RCRiiBlockConfigDTO& config) {
    RiiCustomizationUtils::ApplyText(targetText, config.text, localizationCode);
}

RCRiiBlockConfigDTO CustomizableText::ExportConfig() const {
    RCRiiBlockConfigDTO block = CustomizableComponent::ExportConfig();
    // The record is made even without a label, because the next line and the reward text's export
    // write into it.
    block.text = targetText ? ExportText(*targetText) : RCRiiTextConfigDTO();
    block.text->localization_code = localizationCode;
    return block;
}

}  // namespace game
