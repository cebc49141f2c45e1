// Import of any bytes as a profile file. A refused file leaves the profile exactly as it was; an
// accepted one replaces it completely, and exporting it again gives a file that imports to the
// same profile.
#include <unistd.h>

#include <string>

#include "platform/core/log.h"
#include "profile/profile_transfer.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/profile_state.h"

namespace {
std::string Scratch(const char* what) { return "/tmp/sk-import-fuzz-" + std::to_string(::getpid()) + what; }

void Write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f);
    FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
    std::fclose(f);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);  // no line is worth printing
    (void)quiet;
    const std::string in = Scratch(".json"), out = Scratch("-again.json");
    Write(in, data, size);

    KeyValueStore store;
    store.SetInt("gold", 777);
    store.SetString("StoryLevel", "9");
    const test::ProfileState before = test::StateOf(store);
    ProfileTransferResult r = ImportProfile(store, in);
    FUZZ_CHECK(!r.message.empty() && r.message.size() < 4000);
    if (!r.ok) {
        FUZZ_CHECK(test::StateOf(store) == before);
    } else {
        FUZZ_CHECK(r.keys == store.Keys().size());
        FUZZ_CHECK(ExportProfile(store, out).ok);
        KeyValueStore again;
        FUZZ_CHECK(ImportProfile(again, out).ok);
        FUZZ_CHECK(test::StateOf(again) == test::StateOf(store));
    }
    std::remove(in.c_str());
    std::remove(out.c_str());
    return 0;
}
