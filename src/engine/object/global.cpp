/*
 * Chains each global to the one constructed before it, so that ResetAll reaches them, newest
 * first.
 */
#include "engine/object/global.h"

namespace engine {

namespace {
constinit GlobalBase* newestGlobal = nullptr;
}

GlobalBase::GlobalBase() : next(std::exchange(newestGlobal, this)) {}

void GlobalBase::ResetAll() {
    for (GlobalBase* global = newestGlobal; global; global = global->next) global->Reset();
}

}  // namespace engine
