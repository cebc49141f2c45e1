/*
 * Tests a key-value store of ints, floats and strings, in memory and in an SQLite file, and above
 * all what opening does with a file that is damaged, foreign, in use or from a later build. Open
 * returns a store together with a report, and the tests compare both with the bytes on disk. A
 * store holds its file until it is destroyed or assigned over, so scopes and assignments decide
 * when a file can be opened again. Shared helpers write known values and check them after a reopen
 * or a recovery.
 */
#include "platform/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <set>

#include "platform/core/log.h"

namespace fs = std::filesystem;
using sk::KeyValueStore;
using sk::StoreOpenReport;
using sk::ValueKind;

namespace {

// Gives each test a folder of its own, and collects log lines above Info so that a test can demand
// silence or exactly one message.
class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/sk-store-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/profile.db";
        sk::log::SetSink([this](sk::LogLevel level, const std::string& line) {
            if (level != sk::LogLevel::Info) logged.push_back(line);
        });
    }
    void TearDown() override {
        sk::log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    // Binary mode keeps the bytes exact, NULs included, so that whole database files can be
    // compared.
    static std::string ReadAll(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteAll(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string dir, path;
    std::vector<std::string> logged;  // warnings and errors
};

// Plain == calls -0.0f and 0.0f equal, which would hide a lost sign. NaN is left to the caller, as
// its bits need not be kept.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Values that tend to break a store: extremes, signed zero, NaN, embedded NUL, quotes and SQL.
struct Case {
    std::string key;
    ValueKind kind;
    int32_t i = 0;
    float f = 0;
    std::string s;
};
Case I(std::string k, int32_t v) { return {std::move(k), ValueKind::Int, v, 0, {}}; }
Case F(std::string k, float v) { return {std::move(k), ValueKind::Float, 0, v, {}}; }
Case S(std::string k, std::string v) { return {std::move(k), ValueKind::String, 0, 0, std::move(v)}; }
// Keys must differ from one another, because EverythingSurvivesReopen compares their number with
// the store's. The string with a NUL is given its length of 3, since a bare literal would end at
// the NUL.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        I("gold", 500),
        I("min", std::numeric_limits<int32_t>::min()),
        I("max", std::numeric_limits<int32_t>::max()),
        I("RateTimer", -99999),
        F("tenth", 0.1f),
        F("negzero", -0.0f),
        F("tiny", std::numeric_limits<float>::denorm_min()),
        F("big", FLT_MAX),
        F("inf", -std::numeric_limits<float>::infinity()),
        F("nan", std::numeric_limits<float>::quiet_NaN()),
        S("empty", ""),
        S("Name", "Player 4242"),
        S("1", "1;0;0;0;0;0;0;0;0"),
        S("utf8", "Игрок ☺ 日本"),
        S("nul", std::string("a\0b", 3)),
        S("sql", "x'); DROP TABLE kv; --"),
        I("", 7),
        I("key with 'quote' and ключ", 3),
    };
    return cases;
}

// Uses EXPECT rather than ASSERT, so one refused value does not keep the rest from being tried.
void WriteCases(KeyValueStore& store) {
    for (const Case& c : Cases()) {
        bool ok = c.kind == ValueKind::Int     ? store.SetInt(c.key, c.i)
                  : c.kind == ValueKind::Float ? store.SetFloat(c.key, c.f)
                                               : store.SetString(c.key, c.s);
        EXPECT_TRUE(ok) << c.key;
    }
}

// The defaults passed here (1, 2.5 and "d") are not among the stored values, so a fallback cannot
// pass for a hit. Keep that so when adding a case.
void CheckCases(const KeyValueStore& store) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE("key '" + c.key + "'");
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(store.HasKey(c.key));
        EXPECT_EQ(store.KindOf(c.key), c.kind);
        // The other kinds read as their defaults.
        if (c.kind == ValueKind::Int) {
            EXPECT_EQ(store.GetInt(c.key, 1), c.i);
            EXPECT_EQ(store.GetFloat(c.key, 2.5f), 2.5f);
            EXPECT_EQ(store.GetString(c.key, "d"), "d");
        } else if (c.kind == ValueKind::Float) {
            float got = store.GetFloat(c.key, 2.5f);
            if (std::isnan(c.f)) EXPECT_TRUE(std::isnan(got));
            else EXPECT_TRUE(SameBits(got, c.f)) << got << " vs " << c.f;
            EXPECT_EQ(store.GetInt(c.key, 1), 1);
            EXPECT_EQ(store.GetString(c.key, "d"), "d");
        } else {
            EXPECT_EQ(store.GetString(c.key, "d"), c.s);
            EXPECT_EQ(store.GetInt(c.key, 1), 1);
            EXPECT_EQ(store.GetFloat(c.key, 2.5f), 2.5f);
        }
    }
}

TEST(KeyValueStoreMemory, KindsRoundTripAndOtherKindsReadAsDefault) {
    KeyValueStore store;
    EXPECT_FALSE(store.persistent());
    WriteCases(store);
    CheckCases(store);
}

TEST(KeyValueStoreMemory, AbsentKeysAndCaseSensitivity) {
    KeyValueStore store;
    // First a default given by the caller, then the built-in ones: 0, 0.0 and the empty string.
    EXPECT_EQ(store.GetInt("skin", 1), 1);
    EXPECT_EQ(store.GetInt("gold"), 0);
    EXPECT_EQ(store.GetFloat("f"), 0.0f);
    EXPECT_EQ(store.GetString("s"), "");
    EXPECT_FALSE(store.KindOf("gold").has_value());

    store.SetInt("Gold", 1);
    store.SetInt("gold", 2);
    store.SetString("GOLD", "3");
    EXPECT_EQ(store.GetInt("Gold"), 1);
    EXPECT_EQ(store.GetInt("gold"), 2);
    EXPECT_EQ(store.GetString("GOLD"), "3");
    // Three spellings were stored as three keys; a fourth must not match any of them.
    EXPECT_FALSE(store.HasKey("gOLD"));
}

TEST(KeyValueStoreMemory, WritingAnotherKindReplacesTheKey) {
    KeyValueStore store;
    store.SetString("spine", "5");
    store.SetInt("spine", 5);
    EXPECT_EQ(store.KindOf("spine"), ValueKind::Int);
    // The old string is gone rather than hidden behind the int, so a string read gives the
    // caller's default.
    EXPECT_EQ(store.GetString("spine", "none"), "none");
    EXPECT_EQ(store.GetInt("spine"), 5);
}

TEST_F(StoreFile, EverythingSurvivesReopen) {
    {
        auto opened = KeyValueStore::Open(path);
        EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Created);
        EXPECT_TRUE(opened.store.persistent());
        WriteCases(opened.store);
        // Written only to be deleted again, so that the reopen shows deletions reach the file too.
        opened.store.SetInt("gone", 1);
        opened.store.SetInt("gold", 501);  // overwrite
        EXPECT_TRUE(opened.store.DeleteKey("gone"));
    }
    auto again = KeyValueStore::Open(path);
    EXPECT_EQ(again.report.outcome, StoreOpenReport::Outcome::Opened);
    EXPECT_TRUE(again.report.message.empty());
    EXPECT_FALSE(again.store.HasKey("gone"));
    EXPECT_EQ(again.store.GetInt("gold"), 501);
    // Puts back the value that Cases expects, after the overwrite to 501 has been seen to last.
    again.store.SetInt("gold", 500);
    CheckCases(again.store);

    std::vector<sk::KeyEntry> keys = again.store.Keys();
    ASSERT_EQ(keys.size(), Cases().size());
    // The order is that of std::string, by bytes, so the empty key comes first and capitals
    // precede small letters.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                               [](const sk::KeyEntry& a, const sk::KeyEntry& b) { return a.key < b.key; }));
    for (const sk::KeyEntry& k : keys) EXPECT_EQ(again.store.KindOf(k.key), k.kind);

    EXPECT_TRUE(again.store.DeleteAll());
    EXPECT_TRUE(again.store.Keys().empty());
    again = KeyValueStore::Open(dir + "/other.db");  // closes the first file
    // Works only because the line above let go of the file: a second open while it was held would
    // not be an ordinary one.
    EXPECT_TRUE(KeyValueStore::Open(path).store.Keys().empty());
    EXPECT_TRUE(logged.empty());
}

// A child writes as fast as it can and acknowledges each returned Set over a pipe; it is killed
// mid-stream. Every acknowledged write must be in the file afterwards.
TEST_F(StoreFile, AcknowledgedWritesSurviveSigkill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child keeps just the writing end. If it also held the reading end, its writes would
        // not fail when the parent is gone.
        close(fds[0]);
        auto opened = KeyValueStore::Open(path);
        for (int32_t i = 0; i < 1000000; ++i) {
            opened.store.SetInt("k" + std::to_string(i), i * 7);
            opened.store.SetString("last", std::to_string(i));
            // Sent after both Sets have returned, so a number i in the pipe promises that k0 to ki
            // are stored.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        // Leaves without running destructors or the rest of the test program, which the child has
        // as a copy.
        _exit(0);
    }
    // While the parent holds a writing end, the pipe has no end of file and the second read loop
    // would wait forever.
    close(fds[1]);
    int32_t acked = -1, got = 0;
    while (acked < 300 && read(fds[0], &got, sizeof got) == sizeof got) acked = got;
    // The kill comes after the acknowledgement of write 300, while the child still has most of its
    // million writes to go.
    kill(pid, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got) acked = got;  // acks already in the pipe
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that ended by itself would have closed its store normally, and the test would prove
    // nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";
    ASSERT_GE(acked, 300);

    auto opened = KeyValueStore::Open(path);
    EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Opened);
    for (int32_t i = 0; i <= acked; ++i)
        ASSERT_EQ(opened.store.GetInt("k" + std::to_string(i), -1), i * 7) << "write " << i << " of " << acked;
    // The child may be killed between storing and acknowledging: with 412 as the last
    // acknowledgement, "last" may already hold 413, but not less than 412.
    EXPECT_GE(std::stoi(opened.store.GetString("last", "-1")), acked);
}

// Damaged files: the original bytes are kept under a new name, the player is told where, and a
// fresh profile works.
class DamagedFile : public StoreFile {
protected:
    // Returns the keys kept from the damaged file; the fresh profile holds them and nothing else.
    size_t ExpectSetAside(const std::string& original) {
        // Drops lines from earlier opens in the same test, since exactly one line is expected from
        // the recovery below.
        logged.clear();
        auto opened = KeyValueStore::Open(path);
        const StoreOpenReport& r = opened.report;
        EXPECT_EQ(r.outcome, StoreOpenReport::Outcome::Recovered);
        // The name carries eight digits, a dash and six digits, with a counter at the end if that
        // name was already taken.
        EXPECT_TRUE(std::regex_match(r.damagedPath, std::regex(".*/profile\\.db\\.damaged-\\d{8}-\\d{6}(-\\d+)?")))
            << r.damagedPath;
        EXPECT_TRUE(ReadAll(r.damagedPath) == original) << "the set-aside file differs from the original";
        EXPECT_EQ(logged.size(), 1u);
        // The checks below index logged[0], which does not exist when nothing was logged.
        if (logged.empty()) return 0;
        EXPECT_NE(logged[0].find(r.damagedPath), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(r.keysKept == 0 ? "none of its keys" : std::to_string(r.keysKept) + " keys"),
                  std::string::npos) << logged[0];
        // The store itself carries the report's message, so code holding only the store can show
        // it.
        EXPECT_EQ(opened.store.notice(), r.message);

        EXPECT_TRUE(opened.store.persistent());
        EXPECT_EQ(opened.store.Keys().size(), r.keysKept);
        const size_t salvaged = r.keysKept;
        // Setting gold adds a key only if none was salvaged: 0 salvaged keys become 1, while a
        // salvaged gold leaves the number as it was.
        const size_t kept = salvaged + (opened.store.HasKey("gold") ? 0 : 1);
        opened.store.SetInt("gold", 9);
        // Assigning another store releases path, so the next open is a plain reopen and shows that
        // the recovered file needs no second recovery.
        opened = KeyValueStore::Open(dir + "/elsewhere.db");
        auto again = KeyValueStore::Open(path);
        EXPECT_EQ(again.report.outcome, StoreOpenReport::Outcome::Opened);
        EXPECT_EQ(again.store.GetInt("gold"), 9);
        EXPECT_EQ(again.store.Keys().size(), kept);
        return salvaged;
    }
};

TEST_F(DamagedFile, RandomBytes) {
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string bytes(10000, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    WriteAll(path, bytes);
    ExpectSetAside(bytes);
}

// An empty or cut-short file lost its profile: the player is told, as for any damage. (A profile
// cut short at its very first start is a page long already: see OpenFile.)
TEST_F(DamagedFile, ShortFiles) {
    // Sizes of 0, 1, 9 and 511 bytes; the last is one byte short of SQLite's smallest page.
    for (std::string bytes : {std::string(), std::string("x"), std::string("gold=500\n"), std::string(511, '\0')}) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        // Clears the set-aside copies and the other database that the previous round left.
        fs::remove_all(dir);
        fs::create_directory(dir);
        WriteAll(path, bytes);
        EXPECT_EQ(ExpectSetAside(bytes), 0u);
    }
}

TEST_F(DamagedFile, RandomBytesAfterAHeader) {
    {
        auto opened = KeyValueStore::Open(path);
        opened.store.SetInt("gold", 1);
    }
    std::mt19937 rng(11);
    std::string bytes = ReadAll(path);
    // The first 100 bytes are SQLite's file header. Leaving them whole makes the file look like a
    // database until its pages are read.
    for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(rng());
    WriteAll(path, bytes);
    ExpectSetAside(bytes);
}

TEST_F(DamagedFile, CorruptPagesOfARealProfile) {
    {
        auto opened = KeyValueStore::Open(path);
        for (int i = 0; i < 2000; ++i) opened.store.SetString("key" + std::to_string(i), std::string(40, 'x'));
    }
    std::string bytes = ReadAll(path);
    // The fill below ends at byte 20480; asking for more than 24576 leaves undamaged pages after
    // it.
    ASSERT_GT(bytes.size(), 6u * 4096);
    // With pages of 4096 bytes counted from 1, this overwrites pages 3 to 5, bytes 8192 to 20479.
    std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 5 * 4096, '\xff');
    WriteAll(path, bytes);
    const size_t kept = ExpectSetAside(bytes);
    EXPECT_GT(kept, 1000u);  // three pages of ~40 rows each are lost
    EXPECT_LT(kept, 2000u);
}

TEST_F(DamagedFile, NeverReplacesAnEarlierDamagedCopy) {
    // Occupy the names of this second and the next few, in case the clock ticks meanwhile.
    std::set<std::string> taken;
    std::time_t now = std::time(nullptr);
    for (int s = 0; s < 3; ++s) {
        std::time_t t = now + s;
        std::tm tmv{};
        // The names must be in local time to collide with the ones the store picks.
        localtime_r(&t, &tmv);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
        std::string name = path + ".damaged-" + stamp;
        WriteAll(name, "earlier");
        taken.insert(name);
    }
    WriteAll(path, "not a profile at all");
    auto opened = KeyValueStore::Open(path);
    EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Recovered);
    // All the likely names are occupied, so the store has to find another one, and the loop below
    // checks that the old copies kept their content.
    EXPECT_EQ(taken.count(opened.report.damagedPath), 0u);
    EXPECT_EQ(ReadAll(opened.report.damagedPath), "not a profile at all");
    for (const std::string& name : taken) EXPECT_EQ(ReadAll(name), "earlier");
}

TEST_F(StoreFile, UncreatableFileFallsBackToMemory) {
    WriteAll(dir + "/plainfile", "x");  // a file where the folder should be: fails even for root
    auto opened = KeyValueStore::Open(dir + "/plainfile/profile.db");
    EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::InMemory);
    EXPECT_FALSE(opened.store.persistent());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("in memory"), std::string::npos) << logged[0];
    // A store without a file still takes writes and reads them back for as long as it lives.
    EXPECT_TRUE(opened.store.SetInt("gold", 3));
    EXPECT_EQ(opened.store.GetInt("gold"), 3);
}

TEST_F(StoreFile, ASecondOpenOfAProfileInUseDoesNotWriteIt) {
    auto first = KeyValueStore::Open(path);
    first.store.SetInt("gold", 1);
    auto second = KeyValueStore::Open(path);
    EXPECT_EQ(second.report.outcome, StoreOpenReport::Outcome::InMemory);
    EXPECT_FALSE(second.store.persistent());
    EXPECT_NE(second.report.message.find("in use by another running Skirmora"), std::string::npos);
    EXPECT_FALSE(second.store.mismatch().empty());  // what it read may miss the first one's latest writes
    // This goes to the second store's memory only; the reopen below still finds the first one's 1.
    second.store.SetInt("gold", 2);
    EXPECT_TRUE(first.store.SetInt("gem", 5));
    // Releases the profile. With the first store still open, the reopen would be a memory copy as
    // well.
    first = KeyValueStore::Open(dir + "/elsewhere.db");
    auto reopened = KeyValueStore::Open(path);
    EXPECT_EQ(reopened.store.GetInt("gold"), 1);
    EXPECT_EQ(reopened.store.GetInt("gem"), 5);
}


// Returns the first column of the first row, or -1 when there is no row or the statement cannot be
// prepared. It looks through SQLite directly and read-only, so the check neither depends on the
// store nor alters the file.
int64_t Query(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    int64_t v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

// A profile of 462 keys of the three kinds, each written three times (so that rows move and stale
// copies of old values may linger), one string long enough to continue on overflow pages, and
// pages of deleted keys on the free list.
constexpr int kSalvageKeys = 462;
// The leading k matters: ExpectLastValues takes the number after it to work out the expected
// value.
std::string Key(int i) { return "k" + std::to_string(i); }
void WriteSalvageProfile(const std::string& path) {
    auto opened = KeyValueStore::Open(path);
    // Key 9 gets 63, 64, then 65; key 10 gets 10, 10.25, then 10.5; key 11 ends as "s11-2". A
    // stale copy brought back by a salvage therefore differs from the last value.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kSalvageKeys; ++i) {
            // Must be tested first: 7 % 3 is 1, so the key would otherwise be a float.
            if (i == 7) opened.store.SetString(Key(i), std::string(10000 + round, 'L'));
            else if (i % 3 == 0) opened.store.SetInt(Key(i), i * 7 + round);
            else if (i % 3 == 1) opened.store.SetFloat(Key(i), static_cast<float>(i) + 0.25f * static_cast<float>(round));
            else opened.store.SetString(Key(i), "s" + std::to_string(i) + "-" + std::to_string(round));
        }
    }
    // These names start with d, so a deleted row that came back would fail the first-letter check
    // in ExpectLastValues.
    for (int i = 0; i < 300; ++i) opened.store.SetString("deleted" + std::to_string(i), std::string(30, 'd'));
    for (int i = 0; i < 300; ++i) opened.store.DeleteKey("deleted" + std::to_string(i));
}
// Every key the store holds has the profile's last value and kind.
void ExpectLastValues(const KeyValueStore& store) {
    // Checks the keys that are present and says nothing about missing ones; callers compare the
    // number of keys themselves.
    for (const sk::KeyEntry& k : store.Keys()) {
        SCOPED_TRACE(k.key);
        ASSERT_EQ(k.key[0], 'k');
        const int i = std::stoi(k.key.substr(1));
        // The last round is 2, hence 10002 letters here, i * 7 + 2 for ints and i + 0.5 for
        // floats. Quarters of these sizes are exact in a float, so plain equality is enough.
        if (i == 7) EXPECT_EQ(store.GetString(k.key), std::string(10002, 'L'));
        else if (i % 3 == 0) EXPECT_EQ(store.GetInt(k.key, -1), i * 7 + 2);
        else if (i % 3 == 1) EXPECT_EQ(store.GetFloat(k.key, -1), static_cast<float>(i) + 0.5f);
        else EXPECT_EQ(store.GetString(k.key), "s" + std::to_string(i) + "-2");
    }
}

// Damage to some pages loses at most the rows on them: every row still readable, by SQLite or
// from the pages themselves, comes back with its last value and its kind.
TEST_F(DamagedFile, EveryReadableRowIsSalvaged) {
    WriteSalvageProfile(path);
    const std::string good = ReadAll(path);
    // dbstat is an optional part of SQLite. Without it Query gives -1 and the test stops here. The
    // index named is the one SQLite makes for the text primary key.
    ASSERT_GT(Query(path, "SELECT count(*) FROM dbstat WHERE name = 'sqlite_autoindex_kv_1' AND pagetype = 'internal'"), 0)
        << "the key index should need more than one page";
    ASSERT_GT(Query(path, "PRAGMA freelist_count"), 0) << "no stale pages to be fooled by";
    const int64_t pageSize = Query(path, "PRAGMA page_size");

    struct Damage {
        std::string name;
        int64_t page;
        int64_t lost;  // rows on the page
    };
    // Losing either root costs no rows: the index only repeats the keys, and the root of a table
    // of several pages only points to its leaves.
    std::vector<Damage> cases = {
        {"the key index's root", Query(path, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'"), 0},
        {"the table's root", Query(path, "SELECT rootpage FROM sqlite_master WHERE name = 'kv'"), 0},
    };
    for (int64_t n = 0;; ++n) {  // each leaf of the table
        // Ordering by page number gives the leaves a fixed order, so that OFFSET steps through
        // them one by one.
        const std::string leaf = " FROM dbstat WHERE name = 'kv' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET " +
                                 std::to_string(n);
        const int64_t page = Query(path, "SELECT pageno" + leaf);
        // Past the last leaf the query has no row and gives -1, which ends the loop.
        if (page < 0) break;
        cases.push_back({"table leaf " + std::to_string(page), page, Query(path, "SELECT ncell" + leaf)});
    }
    // Two roots and at least three leaves.
    ASSERT_GE(cases.size(), 5u) << "the table should need three leaves or more";
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        std::string bytes = good;
        // Pages count from 1, so page 3 of 4096 bytes starts at byte 8192.
        std::fill_n(bytes.begin() + (d.page - 1) * pageSize, pageSize, '\0');
        WriteAll(path, bytes);
        // If the zeroed leaf held 40 rows, 422 of the 462 keys must come back.
        EXPECT_EQ(static_cast<int64_t>(ExpectSetAside(bytes)), kSalvageKeys - d.lost);
        auto again = KeyValueStore::Open(path);
        // ExpectSetAside stored gold in the fresh profile, and ExpectLastValues accepts only names
        // that start with k.
        again.store.DeleteKey("gold");
        ExpectLastValues(again.store);
        std::printf("[ salvage ] %s zeroed: %zu of %d rows kept\n", d.name.c_str(), again.store.Keys().size(), kSalvageKeys);
    }
}

// Another program's database is never written, renamed or replaced; the game plays in memory.
// A profile of ours from a start cut short before its mark was written is still ours.
TEST_F(StoreFile, OnlyOurOwnFilesAreOpened) {
    const std::string ourTable = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                                 "INSERT INTO kv VALUES('gold', 0, 41);";
    struct Case {
        const char* name;
        std::string sql;
        bool ours;
    } cases[] = {
        {"another schema", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", false},
        {"our table, another program's id", ourTable + "PRAGMA application_id = 1234;", false},
        {"our table and more", ourTable + "CREATE TABLE extra(x);", false},
        {"a kv table of other columns", "CREATE TABLE kv(k, v); INSERT INTO kv VALUES('gold', 1);", false},
        {"another program's id in WAL mode", "PRAGMA journal_mode=WAL; CREATE TABLE t(x); PRAGMA application_id=7;", false},
        {"our table without our id (an early start cut short)", ourTable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Closing the last connection folds a WAL file into the database and removes it, so the
        // bytes read next are the whole file and nothing lies beside it.
        sqlite3_close(db);
        const std::string before = ReadAll(path);
        {
            auto opened = KeyValueStore::Open(path);
            if (c.ours) {
                EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Opened) << opened.report.message;
                EXPECT_EQ(opened.store.GetInt("gold"), 41);
                // Our own file is given its mark when opened, so the unchanged-bytes check below
                // must not apply. Leaving the block also closes the store.
                continue;
            }
            EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::InMemory);
            EXPECT_NE(opened.report.message.find("not a Skirmora profile"), std::string::npos) << opened.report.message;
            EXPECT_NE(opened.report.message.find("left untouched"), std::string::npos);
            EXPECT_FALSE(opened.store.mismatch().empty());
            EXPECT_TRUE(opened.store.Keys().empty());
            // Tries a write, so the comparison below covers more than opening alone.
            opened.store.SetInt("gold", 5);
        }
        EXPECT_TRUE(ReadAll(path) == before) << "the file was changed";
        size_t files = 0;
        // Counts everything but the profile, so a journal, a WAL file or a renamed copy would
        // show.
        for (const auto& e : fs::directory_iterator(dir)) files += e.path().filename() == "profile.db" ? 0 : 1;
        EXPECT_EQ(files, 0u) << "something was written beside it";
    }
    EXPECT_EQ(Query(path, "PRAGMA application_id"), 0x536B5046) << "our own file takes our mark";
}

// A profile from a later build is shown but never rewritten to this build's version.
TEST_F(StoreFile, AProfileOfALaterBuildIsReadNotWritten) {
    {
        auto opened = KeyValueStore::Open(path);
        opened.store.SetInt("gold", 77);
    }
    // The store's scope has ended, so SQLite can change the version without meeting the store's
    // hold on the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadAll(path);
    // Makes the later check for a WAL file meaningful: one found then must come from opening the
    // store.
    ASSERT_FALSE(fs::exists(path + "-wal"));
    {
        auto opened = KeyValueStore::Open(path);
        EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::InMemory);
        EXPECT_NE(opened.report.message.find("later version"), std::string::npos) << opened.report.message;
        EXPECT_EQ(opened.store.GetInt("gold"), 77);  // the player sees the progress is there
        EXPECT_FALSE(opened.store.persistent());
        EXPECT_FALSE(opened.store.mismatch().empty());
        // Stays in memory; the byte comparison and the version query below would show it in the
        // file.
        opened.store.SetInt("gold", 1);
    }
    EXPECT_TRUE(ReadAll(path) == before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_EQ(Query(path, "PRAGMA user_version"), 2);
}

}  // namespace
