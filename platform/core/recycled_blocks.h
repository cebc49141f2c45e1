// Small blocks of memory kept when freed, each for the next block of its size: things made and
// dropped again and again (the sprites of a screen built at a battle's end in the memory of one
// built at its load) then take nothing from the heap once their like has been freed. Blocks up
// to kLargest bytes are kept, without limit (the most ever in use at once); larger ones come and
// go from the C library. One thread's blocks stay with that thread.
#pragma once
#include <cstddef>

namespace sk {

namespace recycled {
constexpr size_t kLargest = 2048;
// Scene objects and the art they draw come and go at different moments (a fight makes objects
// without art), so each keeps blocks of its own.
enum class Shelf { Objects, Art };
void* Take(size_t bytes, Shelf shelf);              // never null: throws std::bad_alloc as new does
void Give(void* block, size_t bytes, Shelf shelf);  // `bytes` and `shelf` as it was taken
}  // namespace recycled

// A standard allocator over the kept blocks, for std::allocate_shared and containers.
template <typename T, recycled::Shelf S = recycled::Shelf::Art> struct RecycledAllocator {
    using value_type = T;
    template <typename U> struct rebind {
        using other = RecycledAllocator<U, S>;
    };
    RecycledAllocator() = default;
    template <typename U> RecycledAllocator(const RecycledAllocator<U, S>&) {}
    T* allocate(size_t n) { return static_cast<T*>(recycled::Take(n * sizeof(T), S)); }
    void deallocate(T* p, size_t n) { recycled::Give(p, n * sizeof(T), S); }
    template <typename U> bool operator==(const RecycledAllocator<U, S>&) const { return true; }
};

}  // namespace sk
