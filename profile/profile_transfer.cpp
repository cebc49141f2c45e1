#include "profile/profile_transfer.h"

#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>
#include <vector>

#include "platform/core/file_read.h"
#include "platform/core/file_write.h"
#include "platform/core/log.h"
#include "platform/storage/store_transaction.h"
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
constexpr size_t kMaxDepth = 8;  // a profile file nests three deep: document, "keys", entry
constexpr double kFloatOverflow = 0x1.ffffffp127;  // from here on a double rounds to infinity

struct Entry {
    std::string key;
    Value value;
};

// Compares bits because == treats 0.0 and -0.0 as equal, which would hide a lost sign, and never
// finds NaN equal to itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Text that is not valid UTF-8 cannot be a JSON string; such a key or value is written as the hex
// of its bytes ("keyHex", "valueHex") so that an export, and the backup an import makes, never
// fails or changes a byte.
std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The loop variable is unsigned so that bytes from 0x80 up give an index of 0 to 15 after the
    // shift; a signed char could give a negative one. Byte 0xC3 becomes "c3".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
// Accepts just what ToHex writes: an even number of lowercase digits, so "C3" is refused. An empty
// string is valid and gives an empty result. For "c3" the nibbles are 12 and 3, and 12 * 16 + 3 =
// 195 = 0xC3.
std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}
// `name` and the JSON text of `text`, or `name` + "Hex" and its hex when it is not UTF-8.
std::string TextMember(const char* name, const std::string& text) {
    // dump() throws when the string is not valid UTF-8, and that exception is what selects the hex
    // form.
    try {
        return "\"" + std::string(name) + "\": " + Json(text).dump();
    } catch (const Json::exception&) {
        return "\"" + std::string(name) + "Hex\": \"" + ToHex(text) + "\"";
    }
}

// A JSON value in a message: never the dump of a whole (maybe huge or deeply nested) value.
std::string Describe(const Json& v) {
    // Quoting goes through QuoteForLog, which also limits the length; for lists, objects, booleans
    // and null just the type is named.
    if (v.is_string()) return QuoteForLog(v.get_ref<const std::string&>());
    if (v.is_number()) return v.dump();
    return std::string("a JSON ") + v.type_name();
}

// A finite double from a JSON number as a float; nullopt when it is beyond the float range.
std::optional<float> ToFloat(double d) {
    if (!std::isfinite(d) || std::fabs(d) >= kFloatOverflow) return std::nullopt;
    // Doubles between FLT_MAX and kFloatOverflow still round down to FLT_MAX. They are mapped by
    // hand because converting a double outside the float range is undefined behaviour in C++.
    if (std::fabs(d) > FLT_MAX) return std::copysign(FLT_MAX, static_cast<float>(d > 0 ? 1 : -1));
    return static_cast<float>(d);
}

// The text of a float value. The shortest float text usually reads back exactly through the
// JSON reader's double; where it does not ("-0" reads as an integer, 7.038531e-26 rounds twice)
// the double's own text is written instead.
std::string FloatJson(float f) {
    if (std::isnan(f)) return "\"nan\"";
    if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
    // Runs the same parse and ToFloat steps that Validate uses on import, so a text accepted here
    // gives the same float there. For -0.0, a shortest text of "-0" parses as integer 0 and comes
    // back as +0.0; the bits differ, and the double's text "-0.0" is used.
    auto readsBack = [f](const std::string& text) {
        Json j = Json::parse(text);
        auto back = ToFloat(j.get<double>());
        return back && SameBits(*back, f);
    };
    std::string shortest = FloatText(f);
    if (readsBack(shortest)) return shortest;
    return Json(static_cast<double>(f)).dump();
}

// Reads each key with the getter for its own kind, so the alternative held by the variant matches
// the stored kind. Render relies on this when it turns index() back into a ValueKind. Entries keep
// the order in which Keys() lists them.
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

// The whole file's text.
void Render(const std::vector<Entry>& entries, std::string& text) {
    text = "{\n  \"format\": \"" + std::string(kFormat) + "\",\n  \"version\": " + std::to_string(kVersion) +
           ",\n  \"keys\": [";
    // The separator goes before each entry instead of after it, so no comma trails the last one.
    // With no entries the flag stays true and the list closes at once as "[]".
    bool first = true;
    for (const Entry& e : entries) {
        std::string value;
        if (auto* i = std::get_if<int32_t>(&e.value)) value = "\"value\": " + std::to_string(*i);
        else if (auto* f = std::get_if<float>(&e.value)) value = "\"value\": " + FloatJson(*f);
        else value = TextMember("value", std::get<std::string>(e.value));
        text += first ? "\n" : ",\n";
        first = false;
        text += "    {" + TextMember("key", e.key) + ", \"kind\": \"" +
                KindName(static_cast<ValueKind>(e.value.index())) + "\", " + value + "}";
    }
    text += first ? "]\n}\n" : "\n  ]\n}\n";
}

bool WriteFileReplacing(const std::string& path, const std::string& text, std::string& why) {
    // Only a regular file is replaced: a FIFO or a device there stays what it is.
    if (!RegularOrAbsent(path, why) || !WriteFileAtomically(path, text, why)) {
        why = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

// Entries are counted from 1 in messages: index 0 is reported as "entry 1".
std::string ReasonAt(size_t index, const std::string& what) {
    return "entry " + std::to_string(index + 1) + " of \"keys\" " + what;
}

// Checks the whole document; fills `entries` only when everything is right.
bool Validate(const Json& doc, std::vector<Entry>& entries, std::string& why) {
    if (!doc.is_object()) return why = "the file does not hold a JSON object", false;
    // Unknown members are refused instead of ignored, so a file carrying data that this code would
    // drop is not imported in part.
    for (const auto& [name, _] : doc.items())
        if (name != "format" && name != "version" && name != "keys")
            return why = "unexpected member " + QuoteForLog(name), false;
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return why = "not a Skirmora profile (\"format\" is not \"" + std::string(kFormat) + "\")", false;
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        return why = "\"version\" is missing or not an integer", false;
    // The version must match exactly, so both older and newer numbers are refused. A value such as
    // 1.0 has already failed the integer check above.
    if (version->get<int64_t>() != kVersion)
        return why = "version " + Describe(*version) + " is not readable by this build (it reads version " +
                     std::to_string(kVersion) + ")", false;
    auto keys = doc.find("keys");
    if (keys == doc.end() || !keys->is_array()) return why = "\"keys\" is missing or not a list", false;

    std::vector<Entry> out;
    std::set<std::string> seen;
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& e = (*keys)[i];
        const bool keyHex = e.is_object() && e.contains("keyHex"), valueHex = e.is_object() && e.contains("valueHex");
        const char* keyName = keyHex ? "keyHex" : "key";
        const char* valueName = valueHex ? "valueHex" : "value";
        // Exactly three members, with all three expected names present, leaves no room for extras.
        // An entry with both "key" and "keyHex" is refused too: it would need "kind" and a value
        // as well, which makes four.
        if (!e.is_object() || e.size() != 3 || !e.contains(keyName) || !e.contains("kind") || !e.contains(valueName))
            return why = ReasonAt(i, "is not {\"key\", \"kind\", \"value\"}"), false;
        if (!e[keyName].is_string()) return why = ReasonAt(i, "has a \"key\" that is not text"), false;
        std::optional<std::string> keyText = e[keyName].get<std::string>();
        if (keyHex) keyText = FromHex(*keyText);
        if (!keyText) return why = ReasonAt(i, "has a \"keyHex\" that is not hex digits"), false;
        const std::string key = *keyText;
        const std::string at = "(" + QuoteForLog(key) + ")";
        // Duplicates are compared after hex decoding, so "key": "a" and "keyHex": "61" count as
        // the same key.
        if (!seen.insert(key).second) return why = ReasonAt(i, at + " repeats a key"), false;
        const Json& kind = e["kind"];
        const Json& v = e[valueName];
        if (valueHex && kind != "string") return why = ReasonAt(i, at + " has a \"valueHex\" but is no string"), false;
        if (kind == "int") {
            if (!v.is_number_integer()) return why = ReasonAt(i, at + " is an int without an integer value"), false;
            // Unsigned numbers are compared as unsigned first. 18446744073709551615 read as
            // int64_t would become -1 and seem to fit; compared with INT32_MAX it is refused, as
            // is 2147483648. Once the check passes, the narrowing below loses nothing.
            bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                                               : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
            if (!fits) return why = ReasonAt(i, at + " holds " + Describe(v) + ", beyond 32 bits"), false;
            out.push_back({key, static_cast<int32_t>(v.get<int64_t>())});
        } else if (kind == "float") {
            std::optional<float> f;
            // Integers are accepted for a float as well, since FloatJson may write a whole number
            // without a decimal point. A number too large, such as 1e39, leaves `f` empty and is
            // reported below.
            if (v.is_number()) f = ToFloat(v.get<double>());
            else if (v == "nan") f = std::numeric_limits<float>::quiet_NaN();
            else if (v == "inf") f = std::numeric_limits<float>::infinity();
            else if (v == "-inf") f = -std::numeric_limits<float>::infinity();
            else return why = ReasonAt(i, at + " is a float without a number"), false;
            if (!f) return why = ReasonAt(i, at + " holds " + Describe(v) + ", beyond the float range"), false;
            out.push_back({key, *f});
        } else if (kind == "string") {
            if (!v.is_string()) return why = ReasonAt(i, at + " is a string without a text value"), false;
            std::optional<std::string> text = v.get<std::string>();
            if (valueHex) text = FromHex(*text);
            if (!text) return why = ReasonAt(i, at + " has a \"valueHex\" that is not hex digits"), false;
            out.push_back({key, *text});
        } else {
            return why = ReasonAt(i, at + " has kind " + Describe(kind) + " (int, float or string expected)"), false;
        }
    }
    // The caller's list is assigned only after the last entry has passed, so a failed check leaves
    // it as it was.
    entries = std::move(out);
    return true;
}

// One transaction: a kill or a failed write leaves the file with the old profile, not a mix.
bool WriteAll(KeyValueStore& store, const std::vector<Entry>& entries) {
    StoreTransaction transaction(store);
    // Clearing first removes keys that the new entries do not mention; without it the result would
    // be a mix of two profiles. After a failure the remaining writes are still attempted, and `ok`
    // remembers that one failed.
    bool ok = store.DeleteAll();
    for (const Entry& e : entries) {
        if (auto* i = std::get_if<int32_t>(&e.value)) ok = store.SetInt(e.key, *i) && ok;
        else if (auto* f = std::get_if<float>(&e.value)) ok = store.SetFloat(e.key, *f) && ok;
        else ok = store.SetString(e.key, std::get<std::string>(e.value)) && ok;
    }
    // End() comes first so that it is called even when `ok` is already false; the other order
    // would skip it.
    return transaction.End() && ok;
}

// lstat does not follow links, so a dangling symbolic link also counts as a name in use.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string BackupPathFor(const std::string& profilePath) {
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
    const std::string base = profilePath + ".before-import-" + stamp;
    std::string path = base + ".json";
    // The stamp is exact to the second, so two imports within one second would share a name, and
    // the export would replace the first backup. A taken ".json" name leads to "-2.json", then
    // "-3.json", until one is free.
    for (int n = 2; Exists(path); ++n) path = base + "-" + std::to_string(n) + ".json";
    return path;
}
}  // namespace

ProfileTransferResult ExportProfile(const KeyValueStore& store, const std::string& path) {
    ProfileTransferResult r;
    auto refuse = [&](const std::string& why) {
        r.message = "profile not exported: " + why + "; nothing was written";
        log::Error(r.message);
        return r;
    };
    // A backup that misses the latest progress, or holds nothing of a file that is not ours,
    // would only pass for one.
    if (!store.mismatch().empty()) return refuse("the profile cannot be read as it is: " + store.mismatch());
    // What was kept of a damaged profile must not take the place of an earlier, maybe whole, export.
    if (store.damagedThisRun() && Exists(path))
        return refuse("the profile was found damaged this run and only " + std::to_string(store.Keys().size()) +
                      " keys could be kept; " + path + " is left as it was (export to a new file to save what was kept)");
    std::vector<Entry> entries = Snapshot(store);
    std::string text, why;
    Render(entries, text);
    if (!WriteFileReplacing(path, text, why)) {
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

// Runs its checks from cheap to costly and leaves at the first that fails. A store that is not
// persistent but has no notice is still imported into, without a backup.
ProfileTransferResult ImportProfile(KeyValueStore& store, const std::string& path) {
    ProfileTransferResult r;
    auto fail = [&](const std::string& why) {
        r.message = "profile not imported from " + path + ": " + why + "; nothing was changed";
        log::Error(r.message);
        return r;
    };

    // A profile that cannot be written would take the import in memory only and lose it at exit.
    if (!store.persistent() && !store.notice().empty()) return fail(store.notice());

    std::string text, why;
    if (!ReadRegularFile(path, kMaxFileBytes, text, why)) return fail("cannot read it (" + why + ")");
    // Depth is measured on the raw text, so a deeply nested document is turned away before a Json
    // tree is built from it.
    if (JsonNestingDepth(text) > kMaxDepth) return fail("it nests lists or objects deeper than any profile");

    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        std::string what = e.what();
        // The parser's message can quote input, so it is cut to 200 characters to keep the line
        // short.
        if (what.size() > 200) what = what.substr(0, 200) + " ...";
        return fail("not valid JSON (" + what + ")");
    }
    std::vector<Entry> entries;
    if (!Validate(doc, entries, why)) return fail(why);

    if (store.persistent()) {
        r.backupPath = BackupPathFor(store.path());
        ProfileTransferResult backup = ExportProfile(store, r.backupPath);
        if (!backup.ok) return fail("the current profile could not be backed up first (" + backup.message + ")");
    }
    // Must be taken before WriteAll, which begins by deleting every key. If the import fails,
    // writing this snapshot back is what returns the earlier keys to the store.
    std::vector<Entry> previous = Snapshot(store);
    if (!WriteAll(store, entries)) {
        WriteAll(store, previous);
        r.keys = 0;
        r.message = "profile not imported from " + path + ": writing it failed (" + store.notice() +
                    "); the profile file keeps its previous keys" +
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
