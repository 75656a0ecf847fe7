// Puts a reward into words. A pattern may hold {amount}, {localization} (the reward's own name), {duration} or
// {duration_s}, {duration_m}, {duration_h}, and {$code} for any localised text.
#pragma once

#include "publisher/rii/layout/rii_ui_config.h"

namespace game {

std::string GetLocalizedStringOrDefault(std::string_view code, std::string_view fallback);

// The pattern for the reward's type, or else the config's general one. May be empty.
std::string GetRewardTextPattern(const RCRiiRewardItemDTO& reward, const RCRiiTextConfigDTO& config);
// By the configured pattern, or else by the authored one.
std::string FormatRewardText(const RCRiiRewardItemDTO& reward, const std::optional<RCRiiTextConfigDTO>& configured,
                             const RCRiiTextConfigDTO& authored);
// Without a pattern: the reward's name, or else its amount.
std::string FormatRewardText(const RCRiiRewardItemDTO& reward, std::string_view pattern);

}  // namespace game
