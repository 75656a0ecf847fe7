#pragma once

#include <cstddef>

namespace engine {

// How often this thread has called operator new. Under AddressSanitizer, whose own operators pair up new and delete,
// the sanitizer's allocator counts instead, and then malloc and its kin count too.
size_t AllocationCount();

}  // namespace engine
