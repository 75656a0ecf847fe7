/*
 * Shows the picture that belongs to the current reward type. A change of type or of sources is
 * stored and then drawn by RefreshIcon, which puts up the authored sprite first and loads a
 * configured picture after it. Drawing and export both find their fields through SlotOf, so the
 * two agree on which field serves which type.
 */
#include "publisher/rii/components/customizable_reward_icon.h"

#include "publisher/rii/components/rii_look_export.h"
#include "publisher/rii/components/rii_sprite_loader.h"

namespace game {

REGISTER(CustomizableRewardIcon);

// Where one type of reward has its picture.
struct CustomizableRewardIcon::Slot {
    Handle<Sprite> CustomizableRewardIcon::*authored;
    RiiImageSource RCRiiRewardIconConfigDTO::*configured;
};

const CustomizableRewardIcon::Slot& CustomizableRewardIcon::SlotOf(QKRiiRewardType type) {
    using Sources = RCRiiRewardIconConfigDTO;
    // The rows are found by the enum's value, so they must keep the order of QKRiiRewardType. A
    // new type needs its row here, or the lookup reads the wrong one or runs past the end.
    static constexpr Slot SLOTS[] = {
        {&Self::softIcon, &Sources::soft_icon},          {&Self::hardIcon, &Sources::hard_icon},
        {&Self::skipIcon, &Sources::skip_icon},          {&Self::removeBannerIcon, &Sources::remove_banner_icon},
        {&Self::removeAdIcon, &Sources::remove_ad_icon}, {&Self::customIcon, &Sources::custom_icon},
        {&Self::lootboxIcon, &Sources::lootbox_icon},    {&Self::emptyIcon, &Sources::empty_icon},
    };
    return SLOTS[static_cast<int>(type)];
}

void CustomizableRewardIcon::SetRewardType(QKRiiRewardType type) {
    rewardType = type;
    RefreshIcon();
}

void CustomizableRewardIcon::SetSources(const RCRiiRewardIconConfigDTO& config) {
    sources = config;
    RefreshIcon();
}

void CustomizableRewardIcon::ApplyInternal(const RCRiiBlockConfigDTO& config) {
    // A block without icon sources resets them all, which brings the authored sprites back.
    SetSources(config.reward_icon.value_or(RCRiiRewardIconConfigDTO()));
}

void CustomizableRewardIcon::RefreshIcon() {
    if (!targetImage) return;
    const Slot& slot = SlotOf(rewardType);
    const RiiImageSource& source = sources.*slot.configured;
    Sprite* authored = source == "" ? nullptr : (this->*slot.authored).Get();

    RiiSpriteLoader& loader = RiiSpriteLoader::Of(*targetImage);
    loader.ShowSprite(authored);
    // With no sprite to show, the image is switched off until a load succeeds.
    targetImage->SetEnabled(authored != nullptr);
    if (!source || source->empty()) return;
    loader.LoadSprite(*source, [image = targetImage](bool isLoaded) {
        // A failed load leaves the image as enabled or disabled as it was, so it stays off if
        // there was no authored sprite.
        if (isLoaded) image->SetEnabled(true);
    });
}

RCRiiBlockConfigDTO CustomizableRewardIcon::ExportConfig() const {
    RCRiiBlockConfigDTO block = CustomizableComponent::ExportConfig();
    RCRiiRewardIconConfigDTO& icons = block.reward_icon.emplace();
    for (const QKRiiRewardType type : EnumValues<QKRiiRewardType>())
        icons.*SlotOf(type).configured = ExportResourcesPath(this->*SlotOf(type).authored);
    return block;
}

}  // namespace game
