#include "engine/object/object.h"

#include <algorithm>

namespace engine {

// The table is plain data that is never torn down, so that objects may be statics of any translation unit.
// Slot 0 stays empty and answers for the null id.
namespace {

constinit detail::ObjectSlot firstSlots[1024] = {};
constinit uint32_t slotCapacity = std::size(firstSlots);
constinit uint32_t slotCount = 1;
constinit uint32_t firstFreeSlot = 0;

void GrowSlots() {
    auto* grown = new detail::ObjectSlot[slotCapacity * 2]{};
    std::copy_n(detail::objectSlots, slotCapacity, grown);
    if (detail::objectSlots != firstSlots) delete[] detail::objectSlots;
    detail::objectSlots = grown;
    slotCapacity *= 2;
}

uint32_t TakeSlot() {
    if (firstFreeSlot != 0) return std::exchange(firstFreeSlot, detail::objectSlots[firstFreeSlot].nextFree);
    if (slotCount == slotCapacity) GrowSlots();
    return slotCount++;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = firstSlots;

Object::Object() {
    id.index = TakeSlot();
    detail::ObjectSlot& slot = detail::objectSlots[id.index];
    slot.object = this;
    id.generation = ++slot.generation;
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::objectSlots[id.index];
    slot.object = nullptr;
    slot.nextFree = std::exchange(firstFreeSlot, id.index);
}

}  // namespace engine
