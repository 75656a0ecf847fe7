/*
 * Keeps a list of lock owners and enables the event system only while no living owner is on it.
 * The list is checked again after each change, and the update drops owners that were destroyed
 * without unlocking.
 */
#include "interface/windows/touch_manager.h"

#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/ui/events/event_system.h"

namespace game {

REGISTER(TouchManager);

void TouchManager::DisableInput(Handle<Object> who) {
    TouchManager& manager = Instance();
    if (!manager.mainEventSystem) return;
    if (std::ranges::count(*disableObjects, who) == 0) disableObjects->push_back(who);
    manager.ApplyLocks();
}

void TouchManager::EnableInput(Handle<Object> who) {
    if (std::erase(*disableObjects, who) > 0) Instance().ApplyLocks();
}

bool TouchManager::IsInputLocked() {
    // A destroyed owner stops counting at once, even before the update removes it.
    return std::ranges::any_of(*disableObjects, [](const Handle<Object>& owner) { return static_cast<bool>(owner); });
}

void TouchManager::OnCreate() {
    // The list is shared by all instances, so a further one must not wipe locks that are held.
    if (!IsInstanceExist()) disableObjects->clear();
    if (!mainEventSystem) mainEventSystem = Scenes::FindFirst<EventSystem>();
}

void TouchManager::OnUpdate() {
    if (std::erase_if(*disableObjects, [](const Handle<Object>& owner) { return !owner; }) > 0) Instance().ApplyLocks();
    if (Application::Settings().isDebug && Input::WasKeyPressed(Key::F1)) OnDebug.Raise();
}

void TouchManager::ApplyLocks() {
    if (mainEventSystem) mainEventSystem->SetEnabled(!IsInputLocked());
}

}  // namespace game
