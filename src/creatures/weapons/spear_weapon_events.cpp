/*
 * Matches a clip event's name to one of three trigger methods; an event of another name does
 * nothing.
 */
#include "creatures/weapons/spear_weapon_events.h"

namespace game {

REGISTER(SpearWeaponEvents);

void SpearWeaponEvents::OnClipEvent(const ClipEvent& event) {
    if (event.name == "OnShootTriggerEvent") OnShootTriggerEvent();
    if (event.name == "OnReloadTriggerEvent") OnReloadTriggerEvent();
    if (event.name == "OnReadyToShootEvent") OnReadyToShootEvent();
}

}  // namespace game
