#include "platform/services/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/file_read.h"
#include "platform/core/file_write.h"
#include "platform/core/json_whole.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace sk {
namespace {
struct State {
    bool loaded = false;
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    std::set<std::string> warned;  // keys already reported as having the wrong type
    bool damaged = false;          // the file is there but unreadable: Save must not replace it
};
State& S() {
    static State s;
    return s;
}

const nlohmann::json* Find(const std::string& key) {
    State& s = S();
    if (!s.loaded) Settings::Load(Settings::DefaultPath());
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

// A present value of the wrong type is a mistake in the file: say so once, use the default.
template <typename T, typename Check>
T Read(const std::string& key, const T& def, Check ok, const char* wanted) {
    const nlohmann::json* v = Find(key);
    if (!v) return def;
    if (ok(*v)) return v->get<T>();
    if (S().warned.insert(key).second)
        log::Warn("setting '", key, "' in ", S().path, " should be ", wanted, "; using the built-in value");
    return def;
}
}  // namespace

bool Settings::Load(const std::string& path) {
    State& s = S();
    s.loaded = true;
    s.path = path;
    s.values = nlohmann::json::object();
    s.warned.clear();
    s.damaged = ::access(path.c_str(), F_OK) == 0;  // cleared once the file has been read
    // A settings file is a few hundred bytes of flat key/value pairs; anything far larger or
    // deeper (or a FIFO or device put in its place) is refused rather than read.
    constexpr size_t kMaxBytes = 1 << 20, kMaxDepth = 8;
    std::string text, why;
    if (!ReadRegularFile(path, kMaxBytes, text, why)) {
        if (::access(path.c_str(), F_OK) != 0)
            log::Info("no settings file at ", path, "; using built-in settings");
        else
            log::Warn("settings file ", path, " cannot be read (", why, "); using built-in settings");
        return false;
    }
    if (JsonNestingDepth(text) > kMaxDepth) {
        log::Warn("settings file ", path, " nests deeper than settings do; using built-in settings");
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false, /*ignore_comments=*/true);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log::Warn("settings file ", path, " is not a JSON object of key/value pairs; using built-in settings");
        return false;
    }
    s.values = std::move(parsed);
    s.damaged = false;
    return true;
}

std::string Settings::DefaultPath() { return paths::DataFolder() + "/settings.json"; }

void Settings::Reset() {
    S().loaded = false;
    S().values = nlohmann::json::object();
    S().warned.clear();
}

void Settings::Set(const std::string& key, float value) {
    Find(key);  // loads the file first, so its other values are kept
    S().values[key] = std::round(static_cast<double>(value) * 1e4) / 1e4;  // 0.9, not 0.90000004
}
void Settings::Set(const std::string& key, bool value) {
    Find(key);
    S().values[key] = value;
}

bool Settings::Save() {
    Find("");
    State& s = S();
    if (s.damaged) {
        log::Warn("settings file ", s.path, " is damaged and is left as it is; the choice holds until the game closes");
        return false;
    }
    std::string why;
    if (!WriteFileAtomically(s.path, s.values.dump(2) + "\n", why)) {
        log::Warn("settings cannot be saved (", why, "); the choice holds until the game closes");
        return false;
    }
    return true;
}

bool Settings::Has(const std::string& key) { return Find(key) != nullptr; }

std::string Settings::Get(const std::string& key, const std::string& def) {
    return Read<std::string>(key, def, [](const nlohmann::json& v) { return v.is_string(); }, "a string");
}
int Settings::Get(const std::string& key, int def) {
    return Read<int>(key, def, [](const nlohmann::json& v) {
        int64_t n = 0;
        return JsonWhole(v, INT32_MIN, INT32_MAX, n);
    }, "a whole number");
}
float Settings::Get(const std::string& key, float def) {
    // Read as a double: 1e300 is valid JSON but no float.
    return static_cast<float>(Read<double>(key, def, [](const nlohmann::json& v) {
        return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= FLT_MAX;
    }, "a number"));
}
float Settings::Get(const std::string& key, float def, float min, float max) {
    const float v = Get(key, def);
    if (!std::isfinite(v)) return def;
    const float used = std::clamp(v, min, max);
    if (used != v && S().warned.insert(key).second)
        log::Warn("setting '", key, "' in ", S().path, " is ", v, ", outside ", min, " to ", max, "; using ", used);
    return used;
}
bool Settings::Get(const std::string& key, bool def) {
    return Read<bool>(key, def, [](const nlohmann::json& v) { return v.is_boolean(); }, "true or false");
}

}  // namespace sk
