// Diagnostic log: one line per message to standard error and, once a folder is set, to
// "skirmora.log" there. Tests may capture lines to assert on them.
#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace sk {

enum class LogLevel { Info, Warning, Error };

namespace log {
void Write(LogLevel level, const std::string& message);
// Opens (appending) the log file in `folder`; an empty folder closes it.
void SetFolder(const std::string& folder);
// Lines below `level` are dropped from standard error (the file keeps everything).
void SetConsoleLevel(LogLevel level);
// Every written line also goes to `sink` until it is reset with nullptr; for tests.
void SetSink(std::function<void(LogLevel, const std::string&)> sink);

template <typename... Args>
std::string Concat(const Args&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}
template <typename... Args> void Info(const Args&... a) { Write(LogLevel::Info, Concat(a...)); }
template <typename... Args> void Warn(const Args&... a) { Write(LogLevel::Warning, Concat(a...)); }
template <typename... Args> void Error(const Args&... a) { Write(LogLevel::Error, Concat(a...)); }
}  // namespace log

}  // namespace sk
