/*
 * Plays the authored preset through HapticsManager on each click of the Button beside it, so the
 * player's setting and the minimum gap apply.
 */
#include "core/haptics/haptic_button.h"

#include "core/haptics/haptics_manager.h"
#include "engine/ui/controls/button.h"

namespace game {

REGISTER(HapticButton);

void HapticButton::OnCreate() {
    const Handle<Button> button = Owner().GetComponent<Button>();
    button->OnClick.Add(this, [this] { HapticsManager::Haptic(hapticType); });
}

void HapticButton::Validate(Faults& faults) const {
    faults.Require(Owner().GetComponent<Button>(), "a Button is needed on its object");
}

}  // namespace game
