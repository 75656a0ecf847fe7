/*
 * Raises OnDash and OnDashEnd for the clip events "Dash" and "DashEnd", matched exactly, and
 * ignores other names.
 */
#include "creatures/dashing/impulse_container.h"

namespace game {

REGISTER(ImpulseContainer);

void ImpulseContainer::OnClipEvent(const ClipEvent& event) {
    if (event.name == "Dash") Dash();
    if (event.name == "DashEnd") DashEnd();
}

}  // namespace game
