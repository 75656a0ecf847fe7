#pragma once

#include "publisher/rii/components/customizable_text.h"

namespace game {

// A label that names the reward.
class CustomizableRewardText : public CustomizableText {
public:
    void SetReward(const RCRiiRewardItemDTO& newReward) override;
    RCRiiBlockConfigDTO ExportConfig() const override;

private:
    static std::vector<RCRiiRewardTextPatternDTO> DefaultTextPatterns();

    void ApplyInternal(const RCRiiBlockConfigDTO& config) override;
    void RefreshText();

    std::string textPattern = "{localization}";  // for the types that have none of their own
    std::vector<RCRiiRewardTextPatternDTO> textPatterns = DefaultTextPatterns();

    std::optional<RCRiiRewardItemDTO> reward;
    std::optional<RCRiiTextConfigDTO> configuredText;

    AUTHORED(CustomizableRewardText, CustomizableText, textPattern, textPatterns);
};

}  // namespace game
