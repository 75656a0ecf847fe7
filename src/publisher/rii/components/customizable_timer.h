#pragma once

#include "publisher/rii/components/customizable_component.h"

namespace game {

// The time that is left of an offer, as a text and as a line that empties. Until a layout reaches it, the text is the
// bare seconds.
class CustomizableTimer : public CustomizableComponent {
public:
    void SetRemainingTime(float remaining, float duration);
    RCRiiBlockConfigDTO ExportConfig() const override;

private:
    void ApplyInternal(const RCRiiBlockConfigDTO& config) override;
    void SetPattern(const std::string& pattern);
    std::string FormatTimerText(int seconds) const;

    Handle<Label> targetText;
    Handle<UiImage> targetBackground;
    Handle<UiImage> targetLine;
    Handle<UiImage> targetBorder;
    std::string localizationCode;
    std::string textPattern = "{0} {1}";  // the code's text and the seconds

    std::string caption;
    std::string runtimePattern;

    AUTHORED(CustomizableTimer, CustomizableComponent, targetText, targetBackground, targetLine, targetBorder,
             localizationCode, textPattern);
};

}  // namespace game
