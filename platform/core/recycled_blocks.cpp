#include "platform/core/recycled_blocks.h"

#include <cstdlib>
#include <new>

namespace sk::recycled {
namespace {

constexpr size_t kStep = 16;  // sizes are kept in steps of this; malloc's alignment holds

struct Free {
    Free* next;
};

// One list of freed blocks per shelf and size step.
thread_local Free* t_kept[2][kLargest / kStep] = {};

size_t Step(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }

// Under AddressSanitizer every block goes back to the C library at once, so that a use after free
// of an object or its art is still caught rather than landing in the next one of its size.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif

}  // namespace

void* Take(size_t bytes, Shelf shelf) {
    if (kKeepBlocks && bytes <= kLargest) {
        Free*& head = t_kept[static_cast<int>(shelf)][Step(bytes)];
        if (Free* block = head) {
            head = block->next;
            return block;
        }
        bytes = (Step(bytes) + 1) * kStep;
    }
    void* block = std::malloc(bytes);
    if (!block) throw std::bad_alloc();
    return block;
}

void Give(void* block, size_t bytes, Shelf shelf) {
    if (!block) return;
    if (!kKeepBlocks || bytes > kLargest) {
        std::free(block);
        return;
    }
    Free* f = static_cast<Free*>(block);
    Free*& head = t_kept[static_cast<int>(shelf)][Step(bytes)];
    f->next = head;
    head = f;
}

}  // namespace sk::recycled
