/*
 * Applies a block's button settings to the parts this button has, and passes clicks on with the
 * configured action and ad type. The reward and the configuration may arrive in either order: each
 * is kept, and both paths end in RefreshRewardText and RefreshMiddleIcon, which combine the two.
 * ExportConfig goes the other way and writes the button's state into a block.
 */
#include "publisher/rii/components/customizable_ad_button.h"

#include "publisher/rii/components/customizable_reward_icon.h"
#include "publisher/rii/components/rii_customization_utils.h"
#include "publisher/rii/components/rii_look_export.h"
#include "publisher/rii/components/rii_reward_texts.h"

namespace game {

namespace {

void ApplyButtonIcon(UiImage* icon, const RiiImageSource& source, const RCRiiButtonElementConfigDTO& element) {
    RiiCustomizationUtils::ApplyImage(icon, source);
    RiiCustomizationUtils::ApplyImageElement(icon, element);
}

void ApplyButtonLabel(Label* label, const std::optional<RCRiiTextConfigDTO>& text,
                      const RCRiiButtonElementConfigDTO& element) {
    // The label is optional, and its owner is needed below, so a missing one has to stop here.
    if (!label) return;
    RiiCustomizationUtils::ApplyText(label, text);
    RiiCustomizationUtils::ApplyLook(label->Owner(), element);
    // The element's own text goes on after the plain one, so it has the last word where both set
    // the same thing.
    RiiCustomizationUtils::ApplyText(label, element.text);
}

}  // namespace

REGISTER(CustomizableAdButton);

// Soft, hard and skip rewards are worded by amount, the two removals by duration and the remaining
// types by localization.
std::vector<RCRiiRewardTextPatternDTO> CustomizableAdButton::DefaultRewardTextPatterns() {
    using enum QKRiiRewardType;
    return {
        {Soft, "orlen_soft_reward_popup", "+{amount}"},
        {Hard, "orlen_hard_reward_popup", "+{amount}"},
        {Skip, "orlen_skip_reward_popup", "+{amount}"},
        {RemoveBanner, "orlen_banner_reward_popup", "{duration}"},
        {RemoveAd, "orlen_noad_reward_popup", "{duration}"},
        {Custom, "orlen_custom_reward_popup", "{localization}"},
        {Lootbox, "orlen_lootbox_reward_popup", "{localization}"},
        {Empty, "orlen_empty_reward_popup", "{localization}"},
    };
}

void CustomizableAdButton::OnCreate() {
    if (button) button->OnClick.Add(this, &CustomizableAdButton::OnButtonClicked);
}

void CustomizableAdButton::OnButtonClicked() {
    // Calls a copy, because the handler may replace the callback or destroy this button, and with
    // it the function that is still running. An empty handler makes the click do nothing.
    if (const AdButtonHandler handler = clicked) handler(adButtonAction, adType);
}

void CustomizableAdButton::SetReward(const RCRiiRewardItemDTO& newReward) {
    reward = newReward;
    if (rewardIcon) rewardIcon->SetReward(newReward);
    RefreshRewardText();
    RefreshMiddleIcon();
}

void CustomizableAdButton::ApplyInternal(const RCRiiBlockConfigDTO& config) {
    // A block without a button part leaves the action, the ad type and the earlier settings as
    // they were.
    if (!config.button) return;
    if (button && config.button->interactable) button->SetInteractable(*config.button->interactable);
    adButtonAction = config.button->type;
    adType = config.button->ad_type;
    ApplyIcons(*config.button);
    ApplyLabels(*config.button);
    ApplyRewardIcon(*config.button);
    // The refreshes come last because they read the ad type, the reward text and the middle icon
    // settings stored by the steps above. They also have to override what those steps have just
    // drawn without regard to the reward.
    RefreshRewardText();
    RefreshMiddleIcon();
}

void CustomizableAdButton::ApplyIcons(const RCRiiButtonConfigDTO& config) {
    ApplyButtonIcon(iconTop, config.icon_top, config.icon_top_element);
    ApplyButtonIcon(iconMiddle, config.icon_middle, config.icon_middle_element);
    ApplyButtonIcon(iconBottom, config.icon_bottom, config.icon_bottom_element);
    // Kept because the visibility of this icon depends on the reward, and is worked out again
    // whenever SetReward brings another one.
    configuredMiddleIcon = config.icon_middle_element;
}

void CustomizableAdButton::ApplyLabels(const RCRiiButtonConfigDTO& config) {
    ApplyButtonLabel(titleText, config.title, config.title_element);
    ApplyButtonLabel(bodyText, config.text, config.text_element);
    ApplyButtonLabel(rewardText, config.text_reward, config.text_reward_element);
    configuredRewardText = config.text_reward;
}

void CustomizableAdButton::ApplyRewardIcon(const RCRiiButtonConfigDTO& config) {
    if (!rewardIcon) return;
    RiiCustomizationUtils::ApplyLook(rewardIcon->Owner(), config.reward_icon_element);
    const auto& elementSources = config.reward_icon_element.reward_icon;
    // Sources given in the element win over those of the button. When neither has them, the icon
    // keeps the sources it has.
    if (const auto& sources = elementSources ? elementSources : config.reward_icon) rewardIcon->SetSources(*sources);
}

void CustomizableAdButton::RefreshRewardText() {
    // For other ad types, or before a reward is known, the label keeps the text that ApplyLabels
    // gave it.
    if (!rewardText || !reward || adType != AdType::Rewarded) return;
    rewardText->SetText(FormatRewardText(*reward, configuredRewardText,
                                         {.text_pattern = rewardTextPattern, .patterns = rewardTextPatterns}));
}

void CustomizableAdButton::RefreshMiddleIcon() {
    // A remote list replaces the authored one and is not merged with it. One that is present but
    // empty still replaces it, and so switches this rule off.
    const std::vector<QKRiiRewardType> types = configuredMiddleIcon.visible_for.value_or(iconMiddleVisibleFor);
    if (!iconMiddle || types.empty()) return;
    const QKRiiRewardType type = reward ? reward->RewardType() : QKRiiRewardType::Empty;
    // With Soft and Hard in the list, a Skip reward hides the icon and a Soft one shows it, unless
    // is_enabled is false, which hides it for every type. Before any reward is set the type counts
    // as Empty, so the icon shows only if Empty is listed.
    iconMiddle->Owner().SetActive(configuredMiddleIcon.is_enabled.value_or(true) &&
                                  std::ranges::count(types, type) > 0);
}

RCRiiBlockConfigDTO CustomizableAdButton::ExportConfig() const {
    RCRiiBlockConfigDTO block = CustomizableComponent::ExportConfig();
    // The button part has to be present even if little is set in it, since ApplyInternal ignores a
    // block without one.
    RCRiiButtonConfigDTO& config = block.button.emplace();
    config.text_reward = {.text_pattern = rewardTextPattern, .patterns = rewardTextPatterns};
    if (rewardIcon)
        config.reward_icon_element = {ExportLook(rewardIcon->Owner()), rewardIcon->ExportConfig().reward_icon};
    config.icon_top_element = ExportElement(iconTop);
    config.icon_middle_element = ExportElement(iconMiddle);
    // Must come after the line above, which assigns the whole element and would wipe the list.
    config.icon_middle_element.visible_for = iconMiddleVisibleFor;
    config.icon_bottom_element = ExportElement(iconBottom);
    config.title_element = ExportElement(titleText);
    config.text_element = ExportElement(bodyText);
    config.text_reward_element = ExportElement(rewardText);
    if (button) config.interactable = button->IsInteractable();
    config.type = adButtonAction;
    config.ad_type = adType;
    return block;
}

}  // namespace game
