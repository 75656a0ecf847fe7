#pragma once

#include <cstddef>

namespace engine {

// How often this thread has called operator new.
size_t AllocationCount();

// Under AddressSanitizer, which pairs up allocations with its own operators, nothing is counted.
constexpr bool ARE_ALLOCATIONS_COUNTED =
#ifdef __SANITIZE_ADDRESS__
    false;
#else
    true;
#endif

}  // namespace engine
