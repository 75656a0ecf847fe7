#pragma once

#include "engine/ui/ui.h"
#include "publisher/rii/layout/rii_ui_config.h"

namespace game {

using AdButtonHandler = std::function<void(AdButtonAction, AdType)>;

// An element of an offer's view that a remote layout can change. Any of its parts may be missing.
class CustomizableComponent : public Component {
public:
    void Apply(const RCRiiBlockConfigDTO& config) {
        ApplyCommon(config);
        ApplyInternal(config);
    }
    // The block that would give another element this one's present look: a start for writing a layout.
    virtual RCRiiBlockConfigDTO ExportConfig() const;

    // For the elements that show the reward, and those that can be clicked.
    virtual void SetReward(const RCRiiRewardItemDTO&) {}
    virtual void SetCallback(const AdButtonHandler&) {}

protected:
    // Takes the settings of its own kind.
    virtual void ApplyInternal(const RCRiiBlockConfigDTO& config) = 0;

private:
    void ApplyCommon(const RCRiiBlockConfigDTO& config);

    AUTHORED(CustomizableComponent, Component);
};

}  // namespace game
