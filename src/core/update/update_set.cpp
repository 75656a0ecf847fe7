/*
 * Keeps members in a list, with a map from id to index. Leaving only empties a slot, so indices
 * hold during a run, and the next run closes the gaps.
 */
#include "core/update/update_set.h"

#include "core/update/updated_object.h"

namespace game {

void UpdateSet::Add(UpdatedObject& object) {
    if (places.try_emplace(object.Id(), members.size()).second) members.emplace_back(object);
}

void UpdateSet::Remove(UpdatedObject& object) {
    const auto place = places.find(object.Id());
    if (place == places.end()) return;
    members[place->second].Reset();
    places.erase(place);
}

void UpdateSet::Run(Tick tick, float deltaTime) {
    // A removal shrinks places but not members, so unequal sizes reveal gaps.
    if (members.size() != places.size()) CloseGaps();
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        if (UpdatedObject* object = members[i]) Guarded([&] { (object->*tick)(deltaTime); });
    }
}

void UpdateSet::CloseGaps() {
    for (const Handle<UpdatedObject>& member : members) {
        if (!member) places.erase(member.Id());
    }
    std::erase(members, nullptr);
    for (size_t i = 0; i < members.size(); ++i) places[members[i].Id()] = i;
}

}  // namespace game
