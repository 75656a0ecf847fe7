#pragma once

#include "engine/ui/ui.h"
#include "publisher/rii/components/customizable_component.h"

namespace game {

// Applies a remote layout to one view of an offer. It creates nothing: the children of the content root are the rows,
// and theirs the blocks. What a layout does not set stays as the template, or an earlier layout, left it.
class RiiDynamicLayoutBuilder : public Component {
public:
    UiRect* ContentRoot() const { return contentRoot; }
    void SetClickAreaCallback(Action callback);

    // Builds when the customisation has rows, and otherwise only binds. The handler may be empty.
    void Present(const RCRiiUiCustomizationDTO& customization, const RCRiiRewardItemDTO& reward,
                 const AdButtonHandler& handler);
    void Build(const RCRiiUiCustomizationDTO& customization, const RCRiiRewardItemDTO& reward,
               const AdButtonHandler& handler);
    // Gives every element, hidden ones too, the reward to show and the handler of its clicks.
    void BindDefaults(const RCRiiRewardItemDTO& reward, const AdButtonHandler& handler);
    void ShowRemainingTime(float remaining, float duration);

private:
    void ApplyContainer(const RCRiiUiCustomizationDTO& customization);

    Handle<Button> clickArea;  // may be missing, as may the background
    Handle<UiRect> contentRoot;
    Handle<UiImage> contentBackground;

    AUTHORED(RiiDynamicLayoutBuilder, Component, clickArea, contentRoot, contentBackground);
};

}  // namespace game
