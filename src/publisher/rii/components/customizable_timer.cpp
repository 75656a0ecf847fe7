/*
 * Shows the seconds left as a text and as the fill of a line. A layout leaves a caption and a
 * checked pattern behind, and SetRemainingTime puts them together with the seconds at each call.
 * Applying a layout therefore changes the wording only from the next call on, while colours and
 * images change at once.
 */
#include "publisher/rii/components/customizable_timer.h"

#include "publisher/rii/components/rii_customization_utils.h"
#include "publisher/rii/components/rii_look_export.h"
#include "publisher/rii/components/rii_reward_texts.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

// Formatting leaves what it cannot fill in as it is, braces and all.
bool IsUsableTimerPattern(std::string_view pattern) {
    // Doubled braces are legal escapes, so they go first. The trial values hold no braces, so one
    // that is left comes from the pattern: "{0}: {1}" becomes ": 0" and passes, while "{2}" stays
    // and fails.
    const std::string withoutEscapes = Replace(Replace(pattern, "{{", ""), "}}", "");
    return Format(withoutEscapes, "", 0).find_first_of("{}") == std::string::npos;
}

void ApplyTimerImage(UiImage* image, const RCRiiColor& color, const RCRiiButtonElementConfigDTO& element) {
    // The plain colour goes first, so a background colour in the element's own record wins over
    // it.
    RiiCustomizationUtils::ApplyColor(image, color);
    RiiCustomizationUtils::ApplyImageElement(image, element);
}

}  // namespace

REGISTER(CustomizableTimer);

void CustomizableTimer::ApplyInternal(const RCRiiBlockConfigDTO& config) {
    if (!config.timer) return;
    const RCRiiTimerConfigDTO& timer = *config.timer;
    const std::string& code = timer.localization_code.empty() ? localizationCode : timer.localization_code;
    // A code without a translation is shown itself; with no code at all the caption is empty.
    caption = GetLocalizedStringOrDefault(code, code);
    SetPattern(timer.text_pattern.empty() ? textPattern : timer.text_pattern);

    if (targetText) {
        RiiCustomizationUtils::ApplyColor(targetText, timer.text_color);
        RiiCustomizationUtils::ApplyLook(targetText->Owner(), timer.text_element);
        // Just the style is taken from this record, as the words come from the countdown.
        if (timer.text_element.text) RiiCustomizationUtils::ApplyTextStyle(*targetText, *timer.text_element.text);
    }
    ApplyTimerImage(targetBackground, timer.background_color, timer.background_element);
    ApplyTimerImage(targetLine, timer.line_color, timer.line_element);
    ApplyTimerImage(targetBorder, timer.border_color, timer.border_element);
}

void CustomizableTimer::SetPattern(const std::string& pattern) {
    runtimePattern = pattern;
    if (IsUsableTimerPattern(pattern)) return;
    QuorKitDebug::LogError("[CustomizableTimer] Invalid text_pattern '" + pattern + "': it may hold only {0} and {1}");
    // An empty pattern makes FormatTimerText use its built-in form.
    runtimePattern.clear();
}

void CustomizableTimer::SetRemainingTime(float remaining, float duration) {
    // Rounded up, so 0.2 seconds still read as 1 and 0 appears only when the time is over.
    if (targetText) targetText->SetText(FormatTimerText(CeilToInt(remaining)));
    // With 3 of 12 seconds left the line is a quarter full. A duration of 0 would divide by zero,
    // so the fill is left alone.
    if (targetLine && duration > 0) targetLine->SetFillAmount(Clamp(remaining / duration, 0.f, 1.f));
}

std::string CustomizableTimer::FormatTimerText(int seconds) const {
    if (!runtimePattern.empty()) return Format(runtimePattern, caption, seconds);
    return caption.empty() ? std::to_string(seconds) : Format("{0} {1}", caption, seconds);
}

RCRiiBlockConfigDTO CustomizableTimer::ExportConfig() const {
    RCRiiBlockConfigDTO block = CustomizableComponent::ExportConfig();
    // Exports the authored code and pattern, not the caption and pattern that a layout has set
    // since.
    block.timer = {.localization_code = localizationCode,
                   .text_pattern = textPattern,
                   .text_element = ExportElement(targetText),
                   .background_element = ExportElement(targetBackground),
                   .line_element = ExportElement(targetLine),
                   .border_element = ExportElement(targetBorder)};
    return block;
}

}  // namespace game
