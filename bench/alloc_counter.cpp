/*
 * Replaces the C library's allocation functions for the whole process, adding one to a shared
 * counter before forwarding each call. free is not replaced: the blocks still come from glibc's
 * own heap.
 */
#include "bench/alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {
// Constant-initialized, so allocations made by static constructors are counted too. Relaxed order
// suffices because no other data depends on the counter.
std::atomic<uint64_t> g_allocations{0};
void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

extern "C" {
void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
    Count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size) {
    // Counts the call, even if the block grows in place.
    Count();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    Count();
    void* p = __libc_memalign(alignment, size);
    // The error is the return value, and *out stays untouched on failure.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

namespace sk::bench {

uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace sk::bench
