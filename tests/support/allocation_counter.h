#pragma once

#include <cstddef>

namespace engine {

// How often this thread has called operator new.
size_t AllocationCount();

}  // namespace engine
