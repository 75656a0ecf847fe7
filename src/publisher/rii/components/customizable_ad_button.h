/*
 * Declares a button whose state comes in two groups: authored parts and defaults, and what arrives
 * at run time, namely the click handler, the reward and the last configured text and middle icon.
 * The public overrides fill the second group, and the private refresh methods draw from both.
 */
#pragma once

#include "publisher/rii/components/customizable_component.h"

namespace game {

class CustomizableRewardIcon;

// A button of an offer's view. One that leads to a rewarded ad also shows the reward.
class CustomizableAdButton : public CustomizableComponent {
public:
    // There is room for one handler: a new one replaces the last, and an empty one silences the
    // button.
    void SetCallback(const AdButtonHandler& handler) override { clicked = handler; }
    void SetReward(const RCRiiRewardItemDTO& newReward) override;
    RCRiiBlockConfigDTO ExportConfig() const override;

private:
    static std::vector<RCRiiRewardTextPatternDTO> DefaultRewardTextPatterns();

    void OnCreate() override;
    void OnButtonClicked();
    void ApplyInternal(const RCRiiBlockConfigDTO& config) override;
    void ApplyIcons(const RCRiiButtonConfigDTO& config);
    void ApplyLabels(const RCRiiButtonConfigDTO& config);
    void ApplyRewardIcon(const RCRiiButtonConfigDTO& config);
    void RefreshRewardText();
    void RefreshMiddleIcon();

    Handle<Button> button;
    Handle<UiImage> iconTop, iconMiddle, iconBottom;
    std::vector<QKRiiRewardType> iconMiddleVisibleFor;  // empty leaves the icon as it is
    Handle<Label> titleText, bodyText, rewardText;
    std::string rewardTextPattern = "+{amount}";
    std::vector<RCRiiRewardTextPatternDTO> rewardTextPatterns = DefaultRewardTextPatterns();
    Handle<CustomizableRewardIcon> rewardIcon;
    // This and the ad type are overwritten by every configuration that has a button part; until
    // then a click reports the authored values.
    AdButtonAction adButtonAction = AdButtonAction::None;
    AdType adType = AdType::None;

    AdButtonHandler clicked;
    // Empty until the first SetReward. The reward text is not touched before then.
    std::optional<RCRiiRewardItemDTO> reward;
    std::optional<RCRiiTextConfigDTO> configuredRewardText;
    // Holds no settings until a configuration arrives, so the authored visibility list applies at
    // first.
    RCRiiButtonElementConfigDTO configuredMiddleIcon;

    AUTHORED(CustomizableAdButton, CustomizableComponent, button, iconTop, iconMiddle, iconBottom, iconMiddleVisibleFor,
             titleText, bodyText, rewardText, rewardTextPattern, rewardTextPatterns, rewardIcon, adButtonAction,
             adType);
};

}  // namespace game
