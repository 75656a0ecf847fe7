/*
 * Turns a reward into display text in two stages: a pattern is chosen, then filled in. The choice
 * goes from the configured texts to the authored ones, and in each from the pattern of the
 * reward's type to the general one. Filling in resolves localisation codes before and after the
 * placeholders, since a localised text may itself bring in more of either.
 */
#include "publisher/rii/components/rii_reward_texts.h"

#include "publisher/sdk/quor_kit.h"

namespace game {

namespace {

std::string ApplyPatternLocalizations(std::string_view text) {
    constexpr std::string_view OPENING = "{$";
    std::string result;
    for (;;) {
        const size_t start = text.find(OPENING);
        const size_t end = text.find('}', start);
        // Also reached when there is no opening, as a search from npos finds nothing. An opening
        // without its closing brace stays as plain text.
        if (end == std::string_view::npos) return result.append(text);

        const std::string_view code = text.substr(start + OPENING.size(), end - start - OPENING.size());
        result += text.substr(0, start);
        // An unknown code appears as itself, so "Get {$win} now" becomes "Get win now". An empty
        // code keeps its braces.
        result += code.empty() ? "{$}" : GetLocalizedStringOrDefault(code, code);
        // Moves past the inserted text without scanning it, so a translation that names its own
        // code cannot loop forever.
        text.remove_prefix(end + 1);
    }
}

std::string ApplyRewardPlaceholders(std::string text, const RCRiiRewardItemDTO& reward, const std::string& name) {
    // Whole units, rounded down: 5400 seconds give "5400", "90" and "1". Without a duration the
    // placeholder vanishes.
    const auto durationIn = [&](int unit) { return reward.duration > 0 ? std::to_string(reward.duration / unit) : ""; };
    const std::pair<std::string_view, std::string> values[] = {
        {"{amount}", std::to_string(reward.amount)},
        {"{localization}", name},
        {"{duration}", durationIn(1)},
        {"{duration_s}", durationIn(1)},
        {"{duration_m}", durationIn(60)},
        {"{duration_h}", durationIn(3600)},
    };
    // Replaced in the listed order, so a duration placeholder inside the reward's name is filled
    // in as well.
    for (const auto& [placeholder, value] : values) text = Replace(text, placeholder, value);
    return text;
}

}  // namespace

std::string GetLocalizedStringOrDefault(std::string_view code, std::string_view fallback) {
    // Getting the code itself back counts as having no translation. An empty code also ends at the
    // fallback, without asking the SDK.
    const std::string text = code.empty() ? "" : QuorKit::getLocalizedString(code);
    return text == code ? std::string(fallback) : text;
}

std::string GetRewardTextPattern(const RCRiiRewardItemDTO& reward, const RCRiiTextConfigDTO& config) {
    const auto own = std::ranges::find(config.patterns, reward.RewardType(), &RCRiiRewardTextPatternDTO::type);
    const std::string pattern =
        own == config.patterns.end() ? "" : GetLocalizedStringOrDefault(own->localization_code, own->text_pattern);
    // An entry for the type that turns out empty does not block the general pattern.
    return pattern.empty() ? GetLocalizedStringOrDefault(config.localization_code, config.text_pattern) : pattern;
}

std::string FormatRewardText(const RCRiiRewardItemDTO& reward, const std::optional<RCRiiTextConfigDTO>& configured,
                             const RCRiiTextConfigDTO& authored) {
    const std::string pattern = configured ? GetRewardTextPattern(reward, *configured) : "";
    return FormatRewardText(reward, pattern.empty() ? GetRewardTextPattern(reward, authored) : pattern);
}

std::string FormatRewardText(const RCRiiRewardItemDTO& reward, std::string_view pattern) {
    const std::string& code = reward.localization_code;
    const std::string name = ApplyPatternLocalizations(GetLocalizedStringOrDefault(code, code));
    if (pattern.empty()) return name.empty() ? std::to_string(reward.amount) : name;
    return ApplyPatternLocalizations(ApplyRewardPlaceholders(ApplyPatternLocalizations(pattern), reward, name));
}

}  // namespace game
