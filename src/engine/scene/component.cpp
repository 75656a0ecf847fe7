/*
 * Turns a component on or off; repeated values and uncreated components cause no hooks.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(enabled, isEnabled) != isEnabled && isCreated) Lifecycle::Sync(*this);
}

}  // namespace engine
