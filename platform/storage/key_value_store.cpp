#include "platform/storage/key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <unordered_map>
#include <variant>

#include "platform/core/file_read.h"
#include "platform/core/file_write.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/storage/page_salvage.h"
#include "platform/storage/sqlite_memory.h"

namespace sk {
namespace {

// Alternative order matches ValueKind.
using Value = std::variant<int32_t, float, std::string>;

constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x536B5046;  // "SkPF": marks the file as a Skirmora profile
constexpr size_t kMaxSalvageBytes = size_t{256} << 20;  // a damaged file larger than this is salvaged through SQLite only
constexpr off_t kSmallestDatabase = 512;  // SQLite's smallest page: anything shorter holds no profile

using Column = PageRow::Column;

Column ColumnAt(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT: return sqlite3_column_double(st, i);
        case SQLITE_NULL: return std::monostate{};
        default: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_blob(st, i));
            return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
        }
    }
}

// A stored row's value as its kind says; nullopt when the two do not match.
std::optional<Value> ToValue(const Column& kind, const Column& value) {
    const int64_t* k = std::get_if<int64_t>(&kind);
    if (!k) return std::nullopt;
    const int64_t* i = std::get_if<int64_t>(&value);
    const double* d = std::get_if<double>(&value);
    if (*k == 0 && i) return static_cast<int32_t>(std::clamp<int64_t>(*i, INT32_MIN, INT32_MAX));
    if (*k == 1 && d) return static_cast<float>(*d);
    if (*k == 1 && i) return static_cast<float>(static_cast<double>(*i));
    if (*k == 1 && std::holds_alternative<std::monostate>(value))
        return std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
    if (*k == 2 && std::holds_alternative<std::string>(value)) return std::get<std::string>(value);
    return std::nullopt;
}

// What a file's header says it is, read before SQLite touches it: another program's database
// must be left exactly as it is, and so must a profile of a later build.
struct Header {
    bool sqlite = false;  // the header starts as every SQLite database does
    uint32_t applicationId = 0;
    uint32_t userVersion = 0;
};
Header ReadHeader(const std::string& path) {
    Header h;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return h;
    unsigned char b[100];
    const bool full = ::pread(fd, b, sizeof b, 0) == static_cast<ssize_t>(sizeof b);
    ::close(fd);
    if (!full || std::memcmp(b, "SQLite format 3", 16) != 0) return h;
    auto be32 = [&](int at) { return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3]; };
    h.sqlite = true;
    h.userVersion = be32(60);
    h.applicationId = be32(68);
    return h;
}

// a + d without overflow (capped at the largest rowid), and b - a for a <= b.
int64_t Plus(int64_t a, uint64_t d) {
    const uint64_t room = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) - static_cast<uint64_t>(a);
    return d >= room ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(static_cast<uint64_t>(a) + d);
}
uint64_t Gap(int64_t a, int64_t b) { return static_cast<uint64_t>(b) - static_cast<uint64_t>(a); }

std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The first line of SQLite's report, short enough for one log line and a notice on screen.
std::string FirstLine(std::string text) {
    constexpr size_t kMax = 160;
    size_t nl = text.find('\n');
    bool cut = nl != std::string::npos || text.size() > kMax;
    text = text.substr(0, std::min(nl, kMax));
    return cut ? text + " ..." : text;
}

bool MeansDamage(int rc, int extended) {
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || extended == SQLITE_IOERR_CORRUPTFS;
}

// "file:" URI of a path, for opening with URI parameters.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri;
}

std::string LocalStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tmv);
    return buf;
}

// Moves a damaged profile (and the journal files SQLite keeps beside it) to
// "<path>.damaged-YYYYMMDD-HHMMSS[-N]". Returns the new name, or "" when it could not be moved.
std::string SetAside(const std::string& path) {
    const std::string base = path + ".damaged-" + LocalStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (FileExists(target) || FileExists(target + "-wal")) continue;
        if (!RenameNoReplace(path, target)) {
            if (errno == EEXIST) continue;
            return "";
        }
        // A journal left beside the fresh profile would be replayed into it.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::string companion = path + suffix;
            if (FileExists(companion) && !RenameNoReplace(companion, target + suffix))
                ::unlink(companion.c_str());
        }
        return target;
    }
    return "";
}

enum class Verdict {
    Ok,
    Damaged,     // set aside, its readable rows go into a fresh profile
    Unwritable,  // read what can be read, play in memory
    InUse,       // another running copy of the game holds it
    Foreign,     // another program's database: left untouched
    Newer,       // a profile of a later build: left untouched
};

}  // namespace

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    std::string path;
    // Every value is held here so reads never touch the disk; writes reach SQLite first.
    std::unordered_map<std::string, Value> cache;
    int depth = 0;          // open transactions; the outermost one holds an SQLite transaction
    bool damaged = false;   // a damaged file was set aside this run
    std::string notice;     // what the player should be told; "" when all is well
    std::string mismatch;   // why the keys held may differ from the file's saved state; "" when they match

    ~Impl() { Close(); }

    void Close(bool checkpoint = true) {
        for (sqlite3_stmt** s : {&put, &del, &delAll, &begin, &commit}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) {
            // A file we judged damaged must leave exactly as it came.
            if (!checkpoint) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Journal settings. Exclusive locking keeps a second running copy of the game from writing
    // behind this one's cache, and lets WAL work without the shared-memory file.
    // WAL with synchronous=NORMAL: a commit appends its frames to the WAL with write() before
    // sqlite3_step returns, so the data sits in the kernel's page cache and a killed process
    // cannot lose it; only a power cut or kernel crash may roll back the last few commits, and
    // even then the file stays consistent. FULL would add an fsync to every Set.
    bool ConfigureJournal() {
        sqlite3_stmt* st = nullptr;
        bool wal = false;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const char* mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            wal = mode && std::strcmp(mode, "wal") == 0;
        }
        sqlite3_finalize(st);
        if (!wal) return false;
        return Exec("PRAGMA synchronous=NORMAL");
    }

    // Setting a header value writes (and so syncs) even when it is unchanged; a profile opened
    // to be read only must not cost the disk anything.
    bool SetHeaderValue(const char* pragma, int value) {
        sqlite3_stmt* st = nullptr;
        bool same = sqlite3_prepare_v2(db, (std::string("PRAGMA ") + pragma).c_str(), -1, &st, nullptr) == SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == value;
        sqlite3_finalize(st);
        return same || Exec((std::string("PRAGMA ") + pragma + "=" + std::to_string(value)).c_str());
    }

    bool CreateSchema() {
        return Exec("CREATE TABLE IF NOT EXISTS kv("
                    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") &&
               SetHeaderValue("application_id", kApplicationId) && SetHeaderValue("user_version", kSchemaVersion);
    }

    bool Prepare() {
        return sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                  &put, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, "DELETE FROM kv", -1, &delAll, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr) == SQLITE_OK;
    }

    // Every row of the table into the cache; SQLITE_DONE when all were read. Rows whose value
    // does not match their kind are counted in `skipped` and left out.
    int LoadRows(int& skipped) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM kv", -1, &st, nullptr);
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            Column key = ColumnAt(st, 0);
            std::optional<Value> v = ToValue(ColumnAt(st, 1), ColumnAt(st, 2));
            if (v && std::holds_alternative<std::string>(key)) cache[std::get<std::string>(key)] = std::move(*v);
            else ++skipped;
        }
        sqlite3_finalize(st);
        return rc;
    }

    // Rows in rowid order through SQLite (which also sees the journal's latest commits), stepping
    // over the rowid ranges of pages it cannot read.
    template <typename Keep> void ScanByRowid(Keep&& keep) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rowid, key, kind, value FROM kv NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid",
                               -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return;
        }
        // Does a scan from `x` get past its first step?
        auto seeks = [&](int64_t x) {
            sqlite3_bind_int64(st, 1, x);
            int rc = sqlite3_step(st);
            sqlite3_reset(st);
            return rc == SQLITE_ROW || rc == SQLITE_DONE;
        };
        int64_t from = std::numeric_limits<int64_t>::min();
        for (int stretch = 0; stretch < 100000; ++stretch) {
            sqlite3_bind_int64(st, 1, from);
            int rc;
            int64_t next = from;  // the first rowid not yet read
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const int64_t rowid = sqlite3_column_int64(st, 0);
                keep(rowid, ColumnAt(st, 1), ColumnAt(st, 2), ColumnAt(st, 3));
                if (rowid == std::numeric_limits<int64_t>::max()) {
                    rc = SQLITE_DONE;
                    break;
                }
                next = rowid + 1;
            }
            sqlite3_reset(st);
            if (rc == SQLITE_DONE) break;
            // Damage from `next` on: the first rowid after it from which a scan starts again,
            // found by doubling the stride and then halving the gap.
            const int64_t lo = next;
            int64_t hi = lo;
            for (uint64_t stride = 1;; stride = stride > UINT64_MAX / 2 ? UINT64_MAX : stride * 2) {
                hi = Plus(lo, stride);
                if (seeks(hi)) break;
                if (hi == std::numeric_limits<int64_t>::max()) {
                    sqlite3_finalize(st);
                    return;
                }
            }
            for (int64_t failed = lo; Gap(failed, hi) > 1;) {
                const int64_t mid = Plus(failed, Gap(failed, hi) / 2);
                (seeks(mid) ? hi : failed) = mid;
            }
            from = hi;
        }
        sqlite3_finalize(st);
    }

    // A damaged file: every row that can still be read goes into the cache, first through SQLite,
    // then straight from the file's pages for the rows SQLite cannot reach. A key found twice
    // keeps its row of the larger rowid: every write of a key gives its row a new, larger one.
    void Salvage() {
        cache.clear();
        std::map<std::string, std::pair<int64_t, Value>> newest;
        auto keep = [&](int64_t rowid, const Column& key, const Column& kind, const Column& value) {
            const std::string* k = std::get_if<std::string>(&key);
            std::optional<Value> v = ToValue(kind, value);
            if (!k || !v) return;
            auto [it, fresh] = newest.try_emplace(*k, rowid, *v);
            if (!fresh && rowid > it->second.first) it->second = {rowid, std::move(*v)};
        };
        if (db) ScanByRowid(keep);
        std::string bytes, why;
        if (ReadRegularFile(path, kMaxSalvageBytes, bytes, why)) {
            for (const PageRow& row : ReadLeafRows(bytes))
                if (row.columns.size() == 3) keep(row.rowid, row.columns[0], row.columns[1], row.columns[2]);
        }
        for (auto& [key, row] : newest) cache[key] = std::move(row.second);
    }

    int PragmaInt(const char* pragma, int& rc) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, (std::string("PRAGMA ") + pragma).c_str(), -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        const int v = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        sqlite3_finalize(st);
        return v;
    }

    // Reads an opened file: is it a profile of ours, and is the kv table intact? Loads the cache
    // (with what could be salvaged when the file is damaged).
    Verdict Validate(std::string& why) {
        auto fail = [&](int rc) {
            why = FirstLine(Error());
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return Verdict::InUse;
            // SQLITE_ERROR from these fixed queries comes from the file's content ("unsupported
            // file format" for a damaged header); full or unwritable files are not damage.
            if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT || rc == SQLITE_SCHEMA ||
                rc == SQLITE_MISMATCH || rc == SQLITE_ERROR) {
                Salvage();
                return Verdict::Damaged;
            }
            return Verdict::Unwritable;
        };
        // The full check, before anything else is read: quick_check does not compare the key
        // index with the table (a damaged index lets the file open only to refuse every later
        // write), and a file whose damage hides its tables must not pass for an empty one.
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(100)", -1, &st, nullptr);
        std::vector<std::string> problems;  // one per line; SQLite's "*** in database main ***" headings left out
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            std::string row = t ? reinterpret_cast<const char*>(t) : "";
            for (size_t start = 0; start <= row.size();) {
                size_t nl = std::min(row.find('\n', start), row.size());
                std::string line = row.substr(start, nl - start);
                if (!line.empty() && line.rfind("*** ", 0) != 0) problems.push_back(line);
                start = nl + 1;
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return fail(rc);
        if (problems != std::vector<std::string>{"ok"}) {
            why = "integrity check failed: " + FirstLine(problems.empty() ? std::string("no report") : problems[0]);
            Salvage();
            return Verdict::Damaged;
        }

        // Whose file is it? The header as SQLite sees it, the journal's commits included.
        const uint32_t appId = static_cast<uint32_t>(PragmaInt("application_id", rc));
        if (rc != SQLITE_ROW) return fail(rc);
        const int version = PragmaInt("user_version", rc);
        if (rc != SQLITE_ROW) return fail(rc);
        std::vector<std::string> objects;
        rc = sqlite3_prepare_v2(db, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name", -1, &st, nullptr);
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW)
            objects.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return fail(rc);
        std::vector<std::string> columns;  // name, declared type, not null, primary key
        rc = sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &st, nullptr);
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* type = sqlite3_column_text(st, 2);
            columns.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + " " +
                              (type ? reinterpret_cast<const char*>(type) : "") + " " +
                              std::to_string(sqlite3_column_int(st, 3)) + std::to_string(sqlite3_column_int(st, 5)));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return fail(rc);
        const bool kvTable = columns == std::vector<std::string>{"key TEXT 11", "kind INTEGER 10", "value  00"};
        const bool ourSchema =
            kvTable && objects == std::vector<std::string>{"table kv", "index sqlite_autoindex_kv_1"};
        // A profile's first writes each commit alone: one whose start was cut short holds our table
        // (or nothing yet) without our mark.
        if (appId != static_cast<uint32_t>(kApplicationId) && (appId != 0 || !(ourSchema || objects.empty()))) {
            why = appId != 0 ? "its application id is " + Hex(appId)
                             : objects.empty() ? "it is an empty database of another program"
                                               : "it holds tables of another program";
            return Verdict::Foreign;
        }
        if (version > kSchemaVersion) {
            why = "its format is version " + std::to_string(version) + "; this build reads version " +
                  std::to_string(kSchemaVersion);
            int skipped = 0;
            if (!kvTable || LoadRows(skipped) != SQLITE_DONE) cache.clear();
            return Verdict::Newer;
        }
        if (objects.empty()) return Verdict::Ok;  // a profile whose start was cut short: start it fresh
        if (!ourSchema) {
            why = "its key-value table is missing or changed";
            Salvage();
            return Verdict::Damaged;
        }

        int skipped = 0;
        rc = LoadRows(skipped);
        if (rc != SQLITE_DONE) return fail(rc);
        if (skipped > 0) log::Warn("profile ", path, ": ignored ", skipped, " entries of unknown kind");
        return Verdict::Ok;
    }

    // Opens `path` read-write; `create` allows a new file. Ok means ready for use.
    Verdict OpenFile(bool create, std::string& why) {
        const bool walBefore = FileExists(path + "-wal");
        Verdict v = OpenAndCheck(create, why);
        // A file that is not ours to write keeps no trace of the look: SQLite makes an empty WAL
        // beside one in WAL mode. (Never when another game may have just made it.)
        struct stat st {};
        if ((v == Verdict::Foreign || v == Verdict::Newer) && !walBefore &&
            ::stat((path + "-wal").c_str(), &st) == 0 && st.st_size == 0)
            ::unlink((path + "-wal").c_str());
        return v;
    }
    Verdict OpenAndCheck(bool create, std::string& why) {
        int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            why = Error();
            Close();
            return Verdict::Unwritable;
        }
        sqlite3_busy_timeout(db, 500);
        if (!Exec("PRAGMA locking_mode=EXCLUSIVE")) {
            why = Error();
            Close(false);
            return Verdict::Unwritable;
        }
        Verdict v = Validate(why);
        if (v != Verdict::Ok) {
            Close(false);
            return v;
        }
        if (!ConfigureJournal() || !CreateSchema() || !Prepare()) {
            // A file that reads well but breaks on its first write is damaged all the same, and so
            // is one SQLite will not write although the system would (a later format in its header).
            // Its rows were all read: they are what the fresh profile starts from.
            const int rc = sqlite3_errcode(db);
            const bool writable = ::access(path.c_str(), W_OK) == 0 && ::access(paths::FolderOf(path).c_str(), W_OK) == 0;
            const bool damage = MeansDamage(rc, sqlite3_extended_errcode(db)) || (rc == SQLITE_READONLY && writable);
            why = FirstLine(Error());
            if (!damage) cache.clear();
            Close(false);
            return damage ? Verdict::Damaged : Verdict::Unwritable;
        }
        // Writes are not tried at open when nothing changes, so ask: a file SQLite will only read
        // (a later format in its header) although the system would let it write is damaged.
        if (sqlite3_db_readonly(db, "main") == 1) {
            const bool writable = ::access(path.c_str(), W_OK) == 0 && ::access(paths::FolderOf(path).c_str(), W_OK) == 0;
            why = writable ? "its header does not allow writing" : "it is read-only";
            if (!writable) cache.clear();
            Close(false);
            return writable ? Verdict::Damaged : Verdict::Unwritable;
        }
        return Verdict::Ok;
    }

    // The file cannot be written but may still be read: keep its values for this run. Without
    // write access SQLite may not be able to use the WAL, so the last try ignores it: `stale`
    // says the copy may then miss commits that the WAL beside the file holds.
    bool LoadReadOnly(bool& stale) {
        std::string why;
        stale = false;
        for (const std::string& suffix : {std::string(), std::string("?immutable=1")}) {
            int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
            bool ok = sqlite3_open_v2((FileUri(path) + suffix).c_str(), &db, flags, nullptr) == SQLITE_OK &&
                      Validate(why) == Verdict::Ok;
            Close(false);
            if (ok) {
                struct stat st {};
                stale = !suffix.empty() && ::stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
                return true;
            }
            cache.clear();
        }
        return false;
    }

    // A write that did not reach the file: from now on the file is left as it was last saved,
    // so it never holds a part of what belonged together, and play goes on in memory. A file
    // the failure says is damaged is set aside like one found damaged at open.
    void Failed(int rc, const std::string& what, const std::string& key) {
        const int extended = sqlite3_extended_errcode(db);
        const std::string why = FirstLine(Error());
        if (depth > 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Close(false);
        if (MeansDamage(rc, extended)) {
            damaged = true;
            std::string moved = SetAside(path);
            notice = "profile " + path + " is damaged (could not " + what + " '" + FirstLine(key) + "': " + why +
                     "); " + (moved.empty() ? "it could not be moved aside" : "it was kept as " + moved) +
                     "; progress from now on is not saved";
        } else {
            notice = "profile " + path + " could not be saved (could not " + what + " '" + FirstLine(key) +
                     "': " + why + "); it keeps the progress saved until now; progress from now on is not saved";
        }
        log::Error(notice);
    }
    bool Done(sqlite3_stmt* st, const std::string& what, const std::string& key) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) {
            Failed(rc, what, key);
            return false;
        }
        return true;
    }

    // Without a file a write is kept in memory; it reached the disk only for the stores that
    // never had a file.
    bool Write(const std::string& key, Value v) {
        bool ok = path.empty();
        if (db) {
            // Both texts outlive the statement's run (Done clears the bindings): no copies.
            sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(put, 2, static_cast<int>(v.index()));
            if (auto* i = std::get_if<int32_t>(&v)) sqlite3_bind_int(put, 3, *i);
            else if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(put, 3, static_cast<double>(*f));
            else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_text(put, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = Done(put, "save", key);
        }
        cache[key] = std::move(v);
        return ok;
    }

    template <typename T> const T* Find(const std::string& key) const {
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}
KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

KeyValueStore::OpenResult KeyValueStore::Open(const std::string& path) {
    StoreOpenReport report;
    report.path = path;
    InstallSqliteMemory();  // before SQLite's first use, so every block it frees went through it
    if (!path.empty()) paths::EnsureFolder(paths::FolderOf(path));

    auto impl = std::make_unique<Impl>();
    impl->path = path;
    std::string why;
    // `mismatch`: why the keys played on are not the file's saved state, when they are not.
    auto inMemory = [&](const std::string& message, const std::string& mismatch = "") {
        report.outcome = StoreOpenReport::Outcome::InMemory;
        report.message = message;
        log::Error(message);
        auto mem = std::make_unique<Impl>();
        mem->cache = std::move(impl->cache);
        mem->damaged = !report.damagedPath.empty();
        mem->notice = message;
        mem->mismatch = mismatch;
        return OpenResult{KeyValueStore(std::move(mem)), report};
    };

    if (path.empty()) return inMemory("no profile path was given; playing on an empty profile in memory");
    // A FIFO or a device at the profile's place would block SQLite or be written over.
    for (const std::string& file : {path, path + "-wal", path + "-journal"}) {
        if (!RegularOrAbsent(file, why))
            return inMemory("profile " + path + " cannot be opened (" + file + ": " + why +
                            "); playing on an empty profile in memory, progress will not be saved",
                            "it cannot be opened (" + why + ")");
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        const Header header = ReadHeader(path);
        Verdict v;
        if (st.st_size < kSmallestDatabase) {
            // Even a profile cut short at its first start is a page long: a shorter one lost its content.
            v = Verdict::Damaged;
            why = st.st_size == 0 ? "it is empty" : "it is only " + std::to_string(st.st_size) + " bytes long";
        } else if (header.sqlite && header.applicationId != 0 &&
                   header.applicationId != static_cast<uint32_t>(kApplicationId)) {
            v = Verdict::Foreign;  // not even opened: SQLite could replay another program's journal into it
            why = "its application id is " + Hex(header.applicationId);
        } else {
            v = impl->OpenFile(false, why);
            if (header.sqlite && header.applicationId == static_cast<uint32_t>(kApplicationId) &&
                header.userVersion > static_cast<uint32_t>(kSchemaVersion) && v != Verdict::Newer) {
                v = Verdict::Newer;  // a later build's file is its own, damaged or not
                why = "its format is version " + std::to_string(header.userVersion) + "; this build reads version " +
                      std::to_string(kSchemaVersion);
                impl->cache.clear();
            }
        }
        switch (v) {
            case Verdict::Ok:
                report.outcome = StoreOpenReport::Outcome::Opened;
                return OpenResult{KeyValueStore(std::move(impl)), report};
            case Verdict::Foreign:
                impl->cache.clear();
                return inMemory("profile " + path + " is not a Skirmora profile (" + why +
                                    "); it was left untouched; playing on an empty profile in memory, "
                                    "progress will not be saved",
                                "it is not a Skirmora profile (" + why + ")");
            case Verdict::Newer:
                // Shown as it is, so the player sees the progress is there, and never written: the
                // later build may keep it in ways this one does not know.
                return inMemory("profile " + path + " was saved by a later version of Skirmora (" + why +
                                    "); it was left untouched; playing on " +
                                    (impl->cache.empty() ? "an empty profile" : "a copy of it") +
                                    " in memory, progress of this session will not be saved (update the game "
                                    "to play on it)",
                                "it was saved by a later version of Skirmora (" + why + ")");
            case Verdict::InUse: {
                bool stale = false;
                const bool copied = impl->LoadReadOnly(stale);
                return inMemory("profile " + path + " is in use by another running Skirmora (" + why +
                                    "); playing in memory on " +
                                    (copied ? "a copy of what that game last saved to the file" : "an empty profile") +
                                    ", progress of this session will not be saved",
                                "it is in use by another running Skirmora, whose latest progress may not be in "
                                "the file yet; close that game first");
            }
            case Verdict::Unwritable: {
                bool stale = false;
                if (impl->LoadReadOnly(stale))
                    return inMemory("profile " + path + " cannot be written (" + why +
                                        "); playing on a copy in memory, progress of this session will not be saved",
                                    stale ? "its latest changes, in " + path + "-wal, could not be read" : "");
                return inMemory("profile " + path + " cannot be opened (" + why +
                                    "); playing on an empty profile in memory, progress will not be saved",
                                "it cannot be opened (" + why + ")");
            }
            case Verdict::Damaged: break;
        }
        std::string moved = SetAside(path);
        if (moved.empty())
            return inMemory("profile " + path + " is damaged (" + why + ") and could not be moved aside (" +
                                std::strerror(errno) + "); playing on " +
                                (impl->cache.empty() ? "an empty profile"
                                                     : "the " + std::to_string(impl->cache.size()) +
                                                           " keys that could still be read") +
                                " in memory",
                            "it is damaged (" + why + ")");
        report.damagedPath = moved;
    }

    std::unordered_map<std::string, Value> rescued = std::move(impl->cache);
    impl->cache.clear();
    if (impl->OpenFile(true, why) != Verdict::Ok) {
        impl->cache = std::move(rescued);
        return inMemory("profile " + path + " cannot be created (" + why + "); playing on " +
                            (impl->cache.empty() ? "an empty profile" : "the damaged profile's keys") +
                            " in memory, progress will not be saved",
                        report.damagedPath.empty() ? "" : "it was found damaged");
    }
    if (!rescued.empty()) {
        impl->depth = 1;
        impl->Done(impl->begin, "begin a transaction for", "the rescued keys");
        for (auto& [key, value] : rescued) impl->Write(key, std::move(value));
        impl->depth = 0;
        if (impl->db) impl->Done(impl->commit, "save", "the rescued keys");
    }
    report.outcome = report.damagedPath.empty() ? StoreOpenReport::Outcome::Created
                                                : StoreOpenReport::Outcome::Recovered;
    report.keysKept = rescued.size();
    if (report.damagedPath.empty()) {
        log::Info("new profile created at ", path);
    } else {
        report.message = "profile " + path + " could not be read (" + why + "); it was kept as " +
                         report.damagedPath +
                         (rescued.empty() ? " and a new profile was started (none of its keys could be read)"
                                          : " and the " + std::to_string(rescued.size()) +
                                                " keys that could still be read were copied into a new profile");
        log::Warn(report.message);
    }
    impl->damaged = !report.damagedPath.empty();
    impl->notice = impl->notice.empty() ? report.message : report.message + "; " + impl->notice;
    return OpenResult{KeyValueStore(std::move(impl)), report};
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
    const int32_t* v = impl_->Find<int32_t>(key);
    return v ? *v : def;
}
float KeyValueStore::GetFloat(const std::string& key, float def) const {
    const float* v = impl_->Find<float>(key);
    return v ? *v : def;
}
std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* v = impl_->Find<std::string>(key);
    return v ? *v : def;
}

bool KeyValueStore::SetInt(const std::string& key, int32_t value) { return impl_->Write(key, value); }
bool KeyValueStore::SetFloat(const std::string& key, float value) { return impl_->Write(key, value); }
bool KeyValueStore::SetString(const std::string& key, const std::string& value) { return impl_->Write(key, value); }

bool KeyValueStore::HasKey(const std::string& key) const { return impl_->cache.count(key) > 0; }

std::optional<ValueKind> KeyValueStore::KindOf(const std::string& key) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::nullopt;
    return static_cast<ValueKind>(it->second.index());
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    impl_->cache.erase(key);
    if (!impl_->db) return impl_->path.empty();
    sqlite3_bind_text(impl_->del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return impl_->Done(impl_->del, "delete", key);
}

bool KeyValueStore::DeleteAll() {
    impl_->cache.clear();
    if (!impl_->db) return impl_->path.empty();
    return impl_->Done(impl_->delAll, "delete", "every key");
}

std::vector<KeyEntry> KeyValueStore::Keys() const {
    std::vector<KeyEntry> out;
    out.reserve(impl_->cache.size());
    for (const auto& [key, value] : impl_->cache) out.push_back({key, static_cast<ValueKind>(value.index())});
    std::sort(out.begin(), out.end(), [](const KeyEntry& a, const KeyEntry& b) { return a.key < b.key; });
    return out;
}

void KeyValueStore::BeginTransaction() {
    Impl& m = *impl_;
    if (m.depth++ == 0 && m.db) m.Done(m.begin, "begin a transaction for", "several keys");
}

bool KeyValueStore::EndTransaction() {
    Impl& m = *impl_;
    if (m.depth == 0) return m.db != nullptr || m.path.empty();
    if (--m.depth > 0) return true;
    if (!m.db) return m.path.empty();
    return m.Done(m.commit, "save", "several keys");
}

bool KeyValueStore::persistent() const { return impl_->db != nullptr; }
const std::string& KeyValueStore::path() const { return impl_->path; }
bool KeyValueStore::damagedThisRun() const { return impl_->damaged; }
const std::string& KeyValueStore::notice() const { return impl_->notice; }
const std::string& KeyValueStore::mismatch() const { return impl_->mismatch; }

}  // namespace sk
