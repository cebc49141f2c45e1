#include "platform/core/log.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/core/rotating_file.h"

namespace sk::log {
namespace {
struct State {
    std::mutex mu;  // the audio thread of OpenAL may report through here
    RotatingFile file;  // "skirmora.log", with the one before as "skirmora.log.1"
    LogLevel consoleLevel = LogLevel::Info;
    std::function<void(LogLevel, const std::string&)> sink;
};
// Built on first use, so logging also works while other statics are still being initialised.
State& S() {
    static State s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        default: return "error";
    }
}
}  // namespace

void Write(LogLevel level, const std::string& full) {
    // A line quoting a huge damaged value must stay one readable line: the rest is cut.
    constexpr size_t kMaxLine = 2000;
    std::string cut;
    if (full.size() > kMaxLine)
        cut = full.substr(0, kMaxLine) + " ... (" + std::to_string(full.size() - kMaxLine) + " more bytes)";
    const std::string& message = cut.empty() ? full : cut;
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mu);
    if (level >= s.consoleLevel) std::fprintf(stderr, "skirmora: %s: %s\n", Prefix(level), message.c_str());
    if (s.file.isOpen()) {
        std::time_t t = std::time(nullptr);
        char stamp[32];
        std::tm tmv{};
        localtime_r(&t, &tmv);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tmv);
        s.file.Append(std::string(stamp) + " " + Prefix(level) + ": " + message + "\n");
    }
    if (s.sink) s.sink(level, message);
}

void SetFolder(const std::string& folder) {
    State& s = S();
    std::string why;
    {
        std::lock_guard<std::mutex> lock(s.mu);
        s.file.Close();
        if (folder.empty() || s.file.Open(folder + "/skirmora.log", why)) return;
    }
    // A missing folder is reported by whoever makes it; anything else in the log's place is said here.
    if (::access(folder.c_str(), F_OK) == 0)
        Warn("the log file ", folder, "/skirmora.log cannot be written (", why, "); the log goes to standard error only");
}

void SetConsoleLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(S().mu);
    S().consoleLevel = level;
}

void SetSink(std::function<void(LogLevel, const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(S().mu);
    S().sink = std::move(sink);
}

}  // namespace sk::log
