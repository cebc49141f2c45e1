// Counts the process's heap allocations: linking this into a benchmark or test binary puts a
// counting malloc (and calloc, realloc, aligned allocations) in front of the C library's own.
// Never link it into the game.
#pragma once
#include <cstdint>

namespace sk::bench {

// Allocations made so far by any code in the process (operator new goes through malloc).
uint64_t AllocationCount();

}  // namespace sk::bench
