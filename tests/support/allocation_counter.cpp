#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocationCount = 0;
}

size_t engine::AllocationCount() {
    return allocationCount;
}

#ifdef __SANITIZE_ADDRESS__
// GCC's runtime has the hooks but does not declare them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
// The sanitizer calls these on the allocating thread, for every block that it hands out or takes back.
void CountAllocation(const volatile void*, size_t) {
    ++allocationCount;
}
void IgnoreFree(const volatile void*) {}

[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
}  // namespace
#else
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
