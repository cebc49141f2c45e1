// Any bytes as the profile file: opening never crashes or hangs; a file that is not read as a
// profile is set aside byte for byte and replaced by what could be salvaged, one that is not ours
// is left byte for byte, and whatever opens takes a battle's end.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/store_transaction.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    namespace fs = std::filesystem;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);
    (void)quiet;
    // In memory where the system offers it: each case syncs a new SQLite file several times.
    static const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    const std::string dir = base + "/sk-profile-fuzz-" + std::to_string(::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = dir + "/profile.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << bytes;
    {
        auto opened = KeyValueStore::Open(path);
        const auto outcome = opened.report.outcome;
        FUZZ_CHECK(opened.report.message.size() < 1000);
        if (outcome == StoreOpenReport::Outcome::InMemory) {
            // Another program's or a later build's file: refused, and left as it was.
            FUZZ_CHECK(!opened.store.mismatch().empty());
            opened = KeyValueStore::OpenResult{};
            std::ifstream in(path, std::ios::binary);
            FUZZ_CHECK(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == bytes);
            fs::remove_all(dir);
            return 0;
        }
        FUZZ_CHECK(outcome == StoreOpenReport::Outcome::Opened || outcome == StoreOpenReport::Outcome::Recovered);
        if (outcome == StoreOpenReport::Outcome::Recovered) {
            std::ifstream in(opened.report.damagedPath, std::ios::binary);
            const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            FUZZ_CHECK(kept == bytes);
        }
        StoreTransaction battleEnd(opened.store);
        opened.store.SetString("StoryLevel", "5");
        opened.store.SetInt("gold", 1234);
        FUZZ_CHECK(battleEnd.End());
    }
    auto again = KeyValueStore::Open(path);
    FUZZ_CHECK(again.report.outcome == StoreOpenReport::Outcome::Opened);
    FUZZ_CHECK(again.store.GetInt("gold") == 1234 && again.store.GetString("StoryLevel") == "5");
    fs::remove_all(dir);
    return 0;
}
