// Any bytes as notifications.json: loading never crashes or hangs; a file that is not a list of
// reminders is set aside whole, never lost; what loads saves and loads again unchanged.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/notification_store.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
bool Same(const sk::LocalNotification& a, const sk::LocalNotification& b) {
    return a.id == b.id && a.title == b.title && a.text == b.text && a.color.ToRGBA8() == b.color.ToRGBA8() &&
           a.sound == b.sound && a.vibrate == b.vibrate && a.lights == b.lights && a.largeIcon == b.largeIcon &&
           a.channel == b.channel && a.dueUnixMs == b.dueUnixMs;
}
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);
    (void)quiet;
    // Memory-backed where there is such a folder: every save waits for the disk otherwise.
    static const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    const std::string dir = base + "/sk-notifications-fuzz-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/notifications.json";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    NotificationStore store(path);
    std::vector<LocalNotification> loaded = store.Load();
    if (std::filesystem::exists(path + ".damaged")) {
        FUZZ_CHECK(loaded.empty());
        FUZZ_CHECK(Read(path + ".damaged") == bytes);
        FUZZ_CHECK(!std::filesystem::exists(path));
    } else {
        FUZZ_CHECK(Read(path) == bytes);  // read, never changed by reading
    }
    FUZZ_CHECK(store.Save(loaded));
    std::vector<LocalNotification> again = NotificationStore(path).Load();
    FUZZ_CHECK(again.size() == loaded.size());
    for (size_t i = 0; i < again.size(); ++i) FUZZ_CHECK(Same(again[i], loaded[i]));
    std::filesystem::remove_all(dir);
    return 0;
}
