/*
 * Ties a label to a localisation code; a subclass can put its own wording there through SetText.
 */
#pragma once

#include "publisher/rii/components/customizable_component.h"

namespace game {

// A label of an offer's view.
class CustomizableText : public CustomizableComponent {
public:
    void SetText(std::string_view text);
    RCRiiBlockConfigDTO ExportConfig() const override;

protected:
    void ApplyInternal(const RCRiiBlockConfigDTO& config) override;

private:
    void OnCreate() override;

    Handle<Label> targetText;
    // Used at creation, and for a config that has neither a code nor a text.
    std::string localizationCode;

    AUTHORED(CustomizableText, CustomizableComponent, targetText, localizationCode);
};

}  // namespace game
