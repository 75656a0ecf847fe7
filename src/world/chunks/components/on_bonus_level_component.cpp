/*
 * Makes the component count as absent while it is tied to a test that is off.
 */
#include "world/chunks/components/on_bonus_level_component.h"

#include "core/config/ab_test_controller.h"

namespace game {

REGISTER(OnBonusLevelComponent);

bool OnBonusLevelComponent::IsAvailable() const {
    return !isWorkOnlyInAbTest || AbTestController::IsNewBonusLevelAvailable();
}

}  // namespace game
