/*
 * Filters repeated log messages through one process-wide set of reported key and value pairs, and
 * formats untrusted text for such messages. Once the set reaches its limit, a flag silences
 * LogOnce until ForgetLoggedOnce replaces the whole memory.
 */
#include "profile/warn_once.h"

#include <cstdio>
#include <unordered_set>

namespace sk {
namespace {
constexpr size_t kMaxRemembered = 4096;

struct Memory {
    std::unordered_set<std::string> seen;
    bool full = false;
};
Memory& M() {
    static Memory m;
    return m;
}
}  // namespace

void LogOnce(LogLevel level, std::string_view key, std::string_view value, const std::string& message) {
    Memory& m = M();
    if (m.full) return;
    std::string id;
    id.reserve(key.size() + value.size() + 1);
    // The zero byte marks where the key ends: without it ("ab", "c") and ("a", "bc") would both
    // become "abc".
    id.append(key).push_back('\0');
    id.append(value);
    if (!m.seen.insert(std::move(id)).second) return;
    log::Write(level, message);
    // The 4096th distinct pair is still logged, followed by the closing warning.
    if (m.seen.size() >= kMaxRemembered) {
        m.full = true;
        log::Warn("profile: too many damaged values; further ones are not logged");
    }
}

void ForgetLoggedOnce() { M() = Memory{}; }

std::string QuoteForLog(std::string_view text) {
    constexpr size_t kMax = 60;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < kMax; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += text.size() > kMax ? "\"..." : "\"";
    return out;
}

}  // namespace sk
