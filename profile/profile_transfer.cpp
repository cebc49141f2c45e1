#include "profile/profile_transfer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "profile/number_text.h"
#include "profile/profile_keys.h"
#include "profile/warn_once.h"

namespace sk {
namespace {
using Json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;  // alternatives in ValueKind order

constexpr const char* kFormat = "skirmora-profile";
constexpr int kVersion = 1;
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr double kFloatOverflow = 0x1.ffffffp127;  // from here on a double rounds to infinity

struct Entry {
    std::string key;
    Value value;
};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A finite double from a JSON number as a float; nullopt when it is beyond the float range.
std::optional<float> ToFloat(double d) {
    if (!std::isfinite(d) || std::fabs(d) >= kFloatOverflow) return std::nullopt;
    if (std::fabs(d) > FLT_MAX) return std::copysign(FLT_MAX, static_cast<float>(d > 0 ? 1 : -1));
    return static_cast<float>(d);
}

// The text of a float value. The shortest float text usually reads back exactly through the
// JSON reader's double; where it does not ("-0" reads as an integer, 7.038531e-26 rounds twice)
// the double's own text is written instead.
std::string FloatJson(float f) {
    if (std::isnan(f)) return "\"nan\"";
    if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
    auto readsBack = [f](const std::string& text) {
        Json j = Json::parse(text);
        auto back = ToFloat(j.get<double>());
        return back && SameBits(*back, f);
    };
    std::string shortest = FloatText(f);
    if (readsBack(shortest)) return shortest;
    return Json(static_cast<double>(f)).dump();
}

std::vector<Entry> Snapshot(const KeyValueStore& store) {
    std::vector<Entry> out;
    for (const KeyEntry& k : store.Keys()) {
        switch (k.kind) {
            case ValueKind::Int: out.push_back({k.key, store.GetInt(k.key)}); break;
            case ValueKind::Float: out.push_back({k.key, store.GetFloat(k.key)}); break;
            case ValueKind::String: out.push_back({k.key, store.GetString(k.key)}); break;
        }
    }
    return out;
}

// The whole file's text, or a reason in `why`.
bool Render(const std::vector<Entry>& entries, std::string& text, std::string& why) {
    text = "{\n  \"format\": \"" + std::string(kFormat) + "\",\n  \"version\": " + std::to_string(kVersion) +
           ",\n  \"keys\": [";
    bool first = true;
    for (const Entry& e : entries) {
        std::string key, value;
        try {
            key = Json(e.key).dump();
            if (auto* i = std::get_if<int32_t>(&e.value)) value = std::to_string(*i);
            else if (auto* f = std::get_if<float>(&e.value)) value = FloatJson(*f);
            else value = Json(std::get<std::string>(e.value)).dump();
        } catch (const Json::exception&) {
            why = "key " + QuoteForLog(e.key) + " or its text is not valid UTF-8 and cannot be written to JSON";
            return false;
        }
        text += first ? "\n" : ",\n";
        first = false;
        text += "    {\"key\": " + key + ", \"kind\": \"" + KindName(static_cast<ValueKind>(e.value.index())) +
                "\", \"value\": " + value + "}";
    }
    text += first ? "]\n}\n" : "\n  ]\n}\n";
    return true;
}

bool WriteFileReplacing(const std::string& path, const std::string& text, std::string& why) {
    const std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        why = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::string ReasonAt(size_t index, const std::string& what) {
    return "entry " + std::to_string(index + 1) + " of \"keys\" " + what;
}

// Checks the whole document; fills `entries` only when everything is right.
bool Validate(const Json& doc, std::vector<Entry>& entries, std::string& why) {
    if (!doc.is_object()) return why = "the file does not hold a JSON object", false;
    for (const auto& [name, _] : doc.items())
        if (name != "format" && name != "version" && name != "keys")
            return why = "unexpected member \"" + name + "\"", false;
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return why = "not a Skirmora profile (\"format\" is not \"" + std::string(kFormat) + "\")", false;
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        return why = "\"version\" is missing or not an integer", false;
    if (version->get<int64_t>() != kVersion)
        return why = "version " + version->dump() + " is not readable by this build (it reads version " +
                     std::to_string(kVersion) + ")", false;
    auto keys = doc.find("keys");
    if (keys == doc.end() || !keys->is_array()) return why = "\"keys\" is missing or not a list", false;

    std::vector<Entry> out;
    std::set<std::string> seen;
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& e = (*keys)[i];
        if (!e.is_object() || e.size() != 3 || !e.contains("key") || !e.contains("kind") || !e.contains("value"))
            return why = ReasonAt(i, "is not {\"key\", \"kind\", \"value\"}"), false;
        if (!e["key"].is_string()) return why = ReasonAt(i, "has a \"key\" that is not text"), false;
        const std::string key = e["key"].get<std::string>();
        const std::string at = "(" + QuoteForLog(key) + ")";
        if (!seen.insert(key).second) return why = ReasonAt(i, at + " repeats a key"), false;
        const Json& kind = e["kind"];
        const Json& v = e["value"];
        if (kind == "int") {
            if (!v.is_number_integer()) return why = ReasonAt(i, at + " is an int without an integer value"), false;
            bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                                               : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
            if (!fits) return why = ReasonAt(i, at + " holds " + v.dump() + ", beyond 32 bits"), false;
            out.push_back({key, static_cast<int32_t>(v.get<int64_t>())});
        } else if (kind == "float") {
            std::optional<float> f;
            if (v.is_number()) f = ToFloat(v.get<double>());
            else if (v == "nan") f = std::numeric_limits<float>::quiet_NaN();
            else if (v == "inf") f = std::numeric_limits<float>::infinity();
            else if (v == "-inf") f = -std::numeric_limits<float>::infinity();
            else return why = ReasonAt(i, at + " is a float without a number"), false;
            if (!f) return why = ReasonAt(i, at + " holds " + v.dump() + ", beyond the float range"), false;
            out.push_back({key, *f});
        } else if (kind == "string") {
            if (!v.is_string()) return why = ReasonAt(i, at + " is a string without a text value"), false;
            out.push_back({key, v.get<std::string>()});
        } else {
            return why = ReasonAt(i, at + " has kind " + kind.dump() + " (int, float or string expected)"), false;
        }
    }
    entries = std::move(out);
    return true;
}

bool WriteAll(KeyValueStore& store, const std::vector<Entry>& entries) {
    bool ok = store.DeleteAll();
    for (const Entry& e : entries) {
        if (auto* i = std::get_if<int32_t>(&e.value)) ok = store.SetInt(e.key, *i) && ok;
        else if (auto* f = std::get_if<float>(&e.value)) ok = store.SetFloat(e.key, *f) && ok;
        else ok = store.SetString(e.key, std::get<std::string>(e.value)) && ok;
    }
    return ok;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string BackupPathFor(const std::string& profilePath) {
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
    const std::string base = profilePath + ".before-import-" + stamp;
    std::string path = base + ".json";
    for (int n = 2; Exists(path); ++n) path = base + "-" + std::to_string(n) + ".json";
    return path;
}
}  // namespace

ProfileTransferResult ExportProfile(const KeyValueStore& store, const std::string& path) {
    ProfileTransferResult r;
    std::vector<Entry> entries = Snapshot(store);
    std::string text, why;
    if (!Render(entries, text, why) || !WriteFileReplacing(path, text, why)) {
        r.message = "profile not exported: " + why;
        log::Error(r.message);
        return r;
    }
    r.ok = true;
    r.keys = entries.size();
    r.message = "profile exported to " + path + " (" + std::to_string(r.keys) + " keys)";
    log::Info(r.message);
    return r;
}

ProfileTransferResult ImportProfile(KeyValueStore& store, const std::string& path) {
    ProfileTransferResult r;
    auto fail = [&](const std::string& why) {
        r.message = "profile not imported from " + path + ": " + why + "; nothing was changed";
        log::Error(r.message);
        return r;
    };

    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(std::string("cannot read it (") + std::strerror(errno) + ")");
    std::string text;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) return fail("the file is larger than any profile");
    }
    if (in.bad()) return fail("cannot read it");

    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        return fail(std::string("not valid JSON (") + e.what() + ")");
    }
    std::vector<Entry> entries;
    std::string why;
    if (!Validate(doc, entries, why)) return fail(why);

    if (store.persistent()) {
        r.backupPath = BackupPathFor(store.path());
        ProfileTransferResult backup = ExportProfile(store, r.backupPath);
        if (!backup.ok) return fail("the current profile could not be backed up first (" + backup.message + ")");
    }
    std::vector<Entry> previous = Snapshot(store);
    if (!WriteAll(store, entries)) {
        WriteAll(store, previous);
        r.keys = 0;
        r.message = "profile not imported from " + path + ": writing it failed; the previous keys were put back" +
                    (r.backupPath.empty() ? "" : " (a copy is in " + r.backupPath + ")");
        log::Error(r.message);
        return r;
    }
    r.ok = true;
    r.keys = entries.size();
    r.message = "profile imported from " + path + " (" + std::to_string(r.keys) + " keys)" +
                (r.backupPath.empty() ? "" : "; the previous profile was saved as " + r.backupPath);
    log::Info(r.message);
    return r;
}

}  // namespace sk
