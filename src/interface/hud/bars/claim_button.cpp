/*
 * Hands out the button and writes its text; both handles have to be set.
 */
#include "interface/hud/bars/claim_button.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(ClaimButton);

Button& ClaimButton::GetButton() const {
    return *button;
}

void ClaimButton::SetText(std::string_view text) {
    buttonText->SetText(text);
}

}  // namespace game
