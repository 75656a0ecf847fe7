/*
 * Returns only after `raise` has finished, so a lambda may capture the caller's locals by
 * reference.
 */
#include "platform/native_events.h"

#include <thread>

namespace game {

void RaiseOnAnotherThread(const std::function<void()>& raise) {
    std::thread(raise).join();
}

}  // namespace game
