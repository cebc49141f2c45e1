// Saving the profile runs the same prepared statement each time, and SQLite hands back the
// memory of its cursors when the run ends: four blocks taken from and returned to the C library
// every save. The system SQLite is built without lookaside memory, so it cannot keep them
// itself; this allocator keeps a few freed blocks of each small size for the next run instead.
#include "platform/storage/sqlite_memory.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace sk {

namespace {

constexpr int kHeader = 16;              // in front of each block: its capacity; keeps alignment
constexpr int kStep = 64;                // small blocks come in multiples of this...
constexpr int kSmallest = kStep;
constexpr int kLargestKept = 8 * kStep;  // ...up to this size
constexpr int kKeptPerSize = 32;

struct Kept {
    void* blocks[kKeptPerSize];
    int count = 0;
};

std::mutex g_mutex;
Kept g_kept[kLargestKept / kStep];

int Capacity(int n) {
    if (n <= kSmallest) return kSmallest;
    if (n <= kLargestKept) return (n + kStep - 1) / kStep * kStep;
    return n > INT_MAX - 8 ? n : (n + 7) & ~7;
}

Kept& KeptFor(int capacity) { return g_kept[capacity / kStep - 1]; }

int Size(void* p) {
    int capacity;
    std::memcpy(&capacity, static_cast<char*>(p) - kHeader, sizeof capacity);
    return capacity;
}

void* Malloc(int n) {
    const int capacity = Capacity(n);
    if (capacity <= kLargestKept) {
        std::lock_guard<std::mutex> lock(g_mutex);
        Kept& k = KeptFor(capacity);
        if (k.count > 0) return k.blocks[--k.count];
    }
    char* raw = static_cast<char*>(std::malloc(static_cast<size_t>(capacity) + kHeader));
    if (!raw) return nullptr;
    std::memcpy(raw, &capacity, sizeof capacity);
    return raw + kHeader;
}

void Free(void* p) {
    if (!p) return;
    const int capacity = Size(p);
    if (capacity <= kLargestKept) {
        std::lock_guard<std::mutex> lock(g_mutex);
        Kept& k = KeptFor(capacity);
        if (k.count < kKeptPerSize) {
            k.blocks[k.count++] = p;
            return;
        }
    }
    std::free(static_cast<char*>(p) - kHeader);
}

void* Realloc(void* p, int n) {
    const int had = Size(p);
    if (n <= had) return p;
    void* grown = Malloc(n);
    if (!grown) return nullptr;  // SQLite keeps the old block on failure
    std::memcpy(grown, p, static_cast<size_t>(had));
    Free(p);
    return grown;
}

int Roundup(int n) { return Capacity(n); }
int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

void InstallSqliteMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        static const sqlite3_mem_methods methods{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
    });
}

}  // namespace sk
