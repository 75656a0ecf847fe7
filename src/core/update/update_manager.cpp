/*
 * Keeps one static set of objects per pass and runs each from the matching engine callback. As the
 * sets belong to no single manager, objects can join before one exists.
 */
#include "core/update/update_manager.h"

#include "core/flow/game_manager.h"
#include "core/update/updated_object.h"

namespace game {

REGISTER(UpdateManager);

void UpdateManager::AddObject(UpdatedObject* object, UpdateEnum passes) {
    if (!object) return;
    if (HasPass(passes, UpdateEnum::Update)) updateObjects->Add(*object);
    if (HasPass(passes, UpdateEnum::FixedUpdate)) fixedUpdateObjects->Add(*object);
}

void UpdateManager::RemoveObject(UpdatedObject* object, UpdateEnum passes) {
    if (!object) return;
    if (HasPass(passes, UpdateEnum::Update)) updateObjects->Remove(*object);
    if (HasPass(passes, UpdateEnum::FixedUpdate)) fixedUpdateObjects->Remove(*object);
}

void UpdateManager::OnUpdate() {
    // All managers share the sets, so without this test each would tick the same objects again.
    if (&Instance() == this) updateObjects->Run(&UpdatedObject::UpdateObject, GameManager::DeltaTime());
}

void UpdateManager::OnFixedUpdate() {
    if (&Instance() == this) fixedUpdateObjects->Run(&UpdatedObject::FixedUpdateObject, Time::FixedDelta());
}

}  // namespace game
