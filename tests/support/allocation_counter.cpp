#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocationCount = 0;
}

size_t engine::AllocationCount() {
    return allocationCount;
}

// AddressSanitizer needs its own operators to pair them up, so there nothing is counted.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif
