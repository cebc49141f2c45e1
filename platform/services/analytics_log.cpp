/*
 * Gathers finished JSON lines in memory and appends them in batches to one file. Append queues a
 * line and calls Flush once 64 are waiting; Flush writes through the shared State, whose
 * destructor writes the remainder at exit. The on/off switch is checked only as a line is queued,
 * so lines already waiting are still written after it goes off.
 */
#include "platform/services/analytics_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/rotating_file.h"
#include "platform/services/settings.h"

namespace sk {
namespace {
constexpr size_t kFlushAt = 64;

struct State {
    std::vector<std::string> lines;
    std::string path;                 // "" for the data folder's file
    std::optional<bool> enabled;
    bool reportedOff = false;
    std::string why;                  // of the last failed write
    bool failing = false;             // the last write failed and was reported
    // Each batch gets one attempt: the queue is emptied before the file is opened, so repeated
    // failures cannot make it grow. An empty queue counts as success and touches no file.
    bool WriteOut() {
        if (lines.empty()) return true;
        std::string file = path.empty() ? paths::DataFolder() + "/analytics.jsonl" : path;
        paths::EnsureFolder(paths::FolderOf(file));
        std::string text;
        for (const std::string& l : lines) text += l + '\n';
        lines.clear();
        RotatingFile out;
        why.clear();
        if (!out.Open(file, why)) return false;
        if (out.Append(text)) return true;
        why = std::strerror(errno);
        return false;
    }
    // Whatever is still waiting at exit is written; nothing may be logged this late.
    ~State() { WriteOut(); }
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void AnalyticsLog::Append(std::string jsonLine) {
    State& s = S();
    if (!enabled()) {
        if (!s.reportedOff) log::Info("analytics: switched off by the \"analyticsEnabled\" setting; nothing is recorded");
        s.reportedOff = true;
        return;
    }
    s.lines.push_back(std::move(jsonLine));
    if (s.lines.size() >= kFlushAt) Flush();
}

bool AnalyticsLog::Flush() {
    State& s = S();
    // Counted first, because WriteOut empties the queue even when it fails.
    size_t n = s.lines.size();
    if (s.WriteOut()) {
        s.failing = false;
        return true;
    }
    // Said once until a write succeeds again, not at every flush of a long run.
    if (!s.failing)
        log::Warn("analytics: cannot write ", path(), " (", s.why, "); ", n, " records dropped, and later ones until it can be written");
    s.failing = true;
    return false;
}

size_t AnalyticsLog::pending() { return S().lines.size(); }

bool AnalyticsLog::enabled() {
    if (S().enabled) return *S().enabled;
    return Settings::Get("analyticsEnabled", true);
}

void AnalyticsLog::SetEnabledOverride(std::optional<bool> on) { S().enabled = on; }

std::string AnalyticsLog::path() { return S().path.empty() ? paths::DataFolder() + "/analytics.jsonl" : S().path; }

// Lines already waiting go to the new file; resetting `failing` lets a failure there be reported
// afresh.
void AnalyticsLog::SetPath(const std::string& file) {
    S().path = file;
    S().failing = false;
}

void AnalyticsLog::Clear() { S().lines.clear(); }

std::string AnalyticsLog::IsoTime(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tmv{};
    // Broken down in UTC, to match the literal Z in the format: 0 gives "1970-01-01T00:00:00Z".
    gmtime_r(&t, &tmv);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tmv);
    return buf;
}

}  // namespace sk
