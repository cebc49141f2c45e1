// Any bytes as a file of the art cache: loading never crashes or hangs and gives either nothing
// or a whole picture of the size asked for, which stores and loads again unchanged. The first
// byte picks the mode: even, the rest is the file as it lies on disk; odd, the rest is framed
// as pixel runs under a right header and checksum, so that the run decoder is reached too.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/art_cache.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
void PutU32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(v >> shift);
}
uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);
    (void)quiet;
    if (size < 3) return 0;
    const bool framed = data[0] & 1;
    const int width = 1 + data[1] % 64, height = 1 + data[2] % 64;
    const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::string definition = "fuzzed art";
    std::string file = rest;
    if (framed) {
        file = "SKAC";
        PutU32(file, ArtCache::kFormatVersion);
        PutU32(file, static_cast<uint32_t>(width));
        PutU32(file, static_cast<uint32_t>(height));
        PutU32(file, static_cast<uint32_t>(definition.size()));
        file += definition + rest;
        uint64_t sum = Fnv1a(rest);
        PutU32(file, static_cast<uint32_t>(sum));
        PutU32(file, static_cast<uint32_t>(sum >> 32));
    }
    const std::string dir = "/tmp/sk-art-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    ArtCache cache(dir);
    const std::string path = cache.PathFor(definition, width, height);
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f);
    FUZZ_CHECK(std::fwrite(file.data(), 1, file.size(), f) == file.size());
    std::fclose(f);

    PixelBuffer out;
    if (cache.Load(definition, width, height, out)) {
        FUZZ_CHECK(out.width == width && out.height == height);
        FUZZ_CHECK(out.rgba.size() == static_cast<size_t>(width) * height * 4);
        FUZZ_CHECK(cache.Store(definition, out));
        PixelBuffer again;
        FUZZ_CHECK(cache.Load(definition, width, height, again));
        FUZZ_CHECK(again.rgba == out.rgba);
    } else {
        FUZZ_CHECK(out.empty());
    }
    std::filesystem::remove_all(dir);
    return 0;
}
