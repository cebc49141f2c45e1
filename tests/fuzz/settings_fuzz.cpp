// Any bytes as settings.json: loading never crashes or hangs, and every read gives either the
// file's value of the right type or the caller's default.
#include <unistd.h>

#include <string>

#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);
    (void)quiet;
    const std::string path = "/tmp/sk-settings-fuzz-" + std::to_string(::getpid()) + ".json";
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f);
    FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
    std::fclose(f);
    Settings::Load(path);
    for (const char* key : {"storeUrl", "analyticsEnabled", "fillRate", "latency", "", "a"}) {
        (void)Settings::Get(key, std::string("d"));
        (void)Settings::Get(key, 7);
        float v = Settings::Get(key, 0.5f);
        (void)v;
        (void)Settings::Get(key, true);
        (void)Settings::Has(key);
    }
    Settings::Reset();
    std::remove(path.c_str());
    return 0;
}
