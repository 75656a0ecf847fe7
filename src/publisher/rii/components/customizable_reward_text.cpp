/*
 * Words a reward on a label. Reward and layout may come in either order: both are kept, and
 * RefreshText combines them with the authored patterns once a reward is known.
 */
#include "publisher/rii/components/customizable_reward_text.h"

#include "publisher/rii/components/rii_reward_texts.h"

namespace game {

REGISTER(CustomizableRewardText);

std::vector<RCRiiRewardTextPatternDTO> CustomizableRewardText::DefaultTextPatterns() {
    std::vector<RCRiiRewardTextPatternDTO> patterns;
    for (const QKRiiRewardType type : EnumValues<QKRiiRewardType>()) patterns.push_back({type, "", "{localization}"});
    return patterns;
}

void CustomizableRewardText::SetReward(const RCRiiRewardItemDTO& newReward) {
    reward = newReward;
    RefreshText();
}

void CustomizableRewardText::ApplyInternal(const RCRiiBlockConfigDTO& config) {
    // The base may write the config's plain text to the label; RefreshText then replaces it if
    // there is a reward.
    CustomizableText::ApplyInternal(config);
    configuredText = config.text;
    RefreshText();
}

void CustomizableRewardText::RefreshText() {
    if (reward)
        SetText(FormatRewardText(*reward, configuredText, {.text_pattern = textPattern, .patterns = textPatterns}));
}

RCRiiBlockConfigDTO CustomizableRewardText::ExportConfig() const {
    RCRiiBlockConfigDTO block = CustomizableText::ExportConfig();
    // The base has filled block.text, even without a label, so it can be written to here.
    block.text->text_pattern = textPattern;
    block.text->patterns = textPatterns;
    return block;
}

}  // namespace game
