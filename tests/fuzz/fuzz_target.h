// The entry point every fuzz harness defines. Built with libFuzzer (scripts/fuzz.sh) it is fed by
// the fuzzer; otherwise fuzz_driver.cpp feeds it seeded mutations of the corpus for a bounded
// number of cases, which is what the test suite runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken promise is a crash the fuzzer keeps, with the input that caused it.
#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)
