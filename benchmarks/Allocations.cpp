#include "Allocations.h"

#include <cstddef>

namespace {

thread_local long allocations = 0;

} // namespace

// The C library lets a program replace its allocator; these count and pass on.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    ++allocations;
    return __libc_realloc(block, size);
}
}

long verdantia::AllocationCount() {
    return allocations;
}
