/*
 * Finds gaps in a creature's parts, fills them and saves the record through SuperCreatureStorage.
 */
#include "meta/museum/storage/super_creature_saved_data.h"

#include "meta/museum/storage/super_creature_storage.h"

namespace game {

int SuperCreatureSavedData::CompletedPartsCount() const {
    return static_cast<int>(std::ranges::count(superCreaturePartCompleted, true));
}

int SuperCreatureSavedData::GetFirstInCompletedPartIndex() const {
    for (int index = 0; index < PartsCount(); ++index) {
        if (!superCreaturePartCompleted[index]) return index;
    }
    return -1;
}

void SuperCreatureSavedData::PartCollected(int partCount) {
    // With parts 0 and 2 of four owned, collecting 2 marks 1 and 2, so only one is new. A count
    // past the end is cut.
    if (const int first = GetFirstInCompletedPartIndex(); first >= 0)
        std::fill_n(superCreaturePartCompleted.begin() + first, Clamp(partCount, 0, PartsCount() - first), true);
    SuperCreatureStorage::SaveSuperCreatureData(*this);
}

}  // namespace game
