#pragma once

#include "publisher/rii/components/customizable_component.h"

namespace game {

// The picture of the reward's type. Its image is off while there is none.
class CustomizableRewardIcon : public CustomizableComponent {
public:
    void SetReward(const RCRiiRewardItemDTO& reward) override { SetRewardType(reward.RewardType()); }
    void SetRewardType(QKRiiRewardType type);
    QKRiiRewardType GetCurrentRewardType() const { return rewardType; }
    // Pictures that go before the authored ones.
    void SetSources(const RCRiiRewardIconConfigDTO& config);
    RCRiiBlockConfigDTO ExportConfig() const override;

private:
    struct Slot;

    static const Slot& SlotOf(QKRiiRewardType type);
    void ApplyInternal(const RCRiiBlockConfigDTO& config) override;
    void RefreshIcon();

    Handle<UiImage> targetImage;
    Handle<Sprite> softIcon, hardIcon, skipIcon, removeBannerIcon, removeAdIcon, customIcon, lootboxIcon, emptyIcon;

    QKRiiRewardType rewardType = QKRiiRewardType::Empty;
    RCRiiRewardIconConfigDTO sources;

    AUTHORED(CustomizableRewardIcon, CustomizableComponent, targetImage, softIcon, hardIcon, skipIcon, removeBannerIcon,
             removeAdIcon, customIcon, lootboxIcon, emptyIcon);
};

}  // namespace game
