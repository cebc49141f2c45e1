// The local analytics file shared by both analytics services: one JSON object per line in
// "analytics.jsonl" in the data folder. Records wait in memory until a flush (asked for, when
// 64 are waiting, and at exit). The "analyticsEnabled" setting (default true) drops every
// record. Nothing is sent anywhere.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace sk {

class AnalyticsLog {
public:
    // Queues one finished JSON line (without its newline); dropped while analytics is off.
    static void Append(std::string jsonLine);
    // Appends the waiting lines to the file; false (lines dropped, one log line) when it cannot be written.
    static bool Flush();
    static size_t pending();

    static bool enabled();                                  // the setting, or the override
    static void SetEnabledOverride(std::optional<bool> on); // tests; nullopt returns to the setting

    static std::string path();                              // the file written by Flush
    static void SetPath(const std::string& file);           // tests; "" returns to the data folder's
    static void Clear();                                    // forgets waiting lines; for tests

    // "2024-05-01T12:00:00Z" for a Unix time, as every record's "time" field shows it.
    static std::string IsoTime(int64_t unixSeconds);
};

}  // namespace sk
