#pragma once

#include <unordered_map>

#include "core/game.h"

namespace game {

class UpdatedObject;

// The members of one pass, in the order in which they joined, so that a run repeats exactly.
class UpdateSet {
public:
    using Tick = void (UpdatedObject::*)(float deltaTime);

    void Add(UpdatedObject& object);
    void Remove(UpdatedObject& object);
    // A member that joins meanwhile waits for the next pass; one that leaves is not ticked any more.
    void Run(Tick tick, float deltaTime);

private:
    void CloseGaps();

    std::vector<Handle<UpdatedObject>> members;  // empty where one has left
    std::unordered_map<ObjectId, size_t> places;
};

}  // namespace game
