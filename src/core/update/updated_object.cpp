/*
 * Joins and leaves the passes named by updateType, which must therefore not change between the two
 * calls.
 */
#include "core/update/updated_object.h"

#include "core/update/update_manager.h"

namespace game {

REGISTER(UpdatedObject);

void UpdatedObject::AddCurrentObjectToUpdate() {
    UpdateManager::AddObject(this, updateType);
}

void UpdatedObject::RemoveCurrentObjectToUpdate() {
    UpdateManager::RemoveObject(this, updateType);
}

}  // namespace game
