// The profile under a crashing machine and a hostile disk: kills at every write of the first
// start and of an import, writes that fail after the profile was opened, and a table of damaged
// profile files. Nothing may be lost or half-written, and the player must be told.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/storage/store_transaction.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"
#include "profile/profile_transfer.h"
#include "tests/profile/profile_test_support.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/kill_sweep.h"

namespace fs = std::filesystem;

namespace sk::test {
namespace {

// Works on real profile files in a fresh temporary directory, with the faulty disk installed
// beneath them. Log lines above or below Info are collected in `logged`, so tests can count what
// was reported.
class ProfileReliability : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/sk-reliability-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/profile.db";
        disk::Install();
        disk::Reset();
        log::SetConsoleLevel(LogLevel::Error);
        log::SetSink([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) logged.push_back(line);
        });
    }
    void TearDown() override {
        disk::Reset();
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        log::SetSink(nullptr);
        log::SetConsoleLevel(LogLevel::Info);
        // A failed ASSERT leaves a test early, possibly with PlayerProfile still pointing at a
        // store that was local to it.
        PlayerProfile::Use(nullptr);
        fs::remove_all(dir);
    }
    // A closed profile file holding what `fill` writes.
    std::string MakeProfile(const std::string& name, const std::function<void()>& fill) {
        // The store lives only inside this call, so PlayerProfile is detached before it is
        // destroyed. On return nothing here holds the file, and callers may reopen it, damage its
        // bytes or hand it to a kill sweep.
        const std::string file = dir + "/" + name;
        auto opened = KeyValueStore::Open(file);
        PlayerProfile::Use(&opened.store);
        fill();
        PlayerProfile::Use(nullptr);
        return file;
    }
    // Requires that no kill ended in a mixed state, a crash or an unreadable file. The other
    // checks keep that from passing emptily: there must be several kill points, the two end states
    // must differ, and at least one kill must have left the old state.
    static void ExpectBeforeOrAfter(const KillSweepResult& r, const char* what) {
        std::string problems;
        for (const std::string& p : r.problems) problems += p + "\n";
        EXPECT_GT(r.killPoints, 3) << what << ": too few writes to mean anything";
        EXPECT_NE(r.stateBefore, r.stateAfter) << what;
        EXPECT_EQ(r.between + r.crashed + r.unreadable, 0) << what << "\n" << problems;
        EXPECT_GT(r.before, 0) << what;
        std::printf("[ kills    ] %s\n", Figures(what, r).c_str());
    }
    std::string dir, path;
    std::vector<std::string> logged;
};

// The baseline whose values later tests look for: gold 4321, StoryLevel 12 and items 1 and 2. No
// item 3 exists, so a key "3" would betray a first start that ran over this progress.
void Progress() {
    RunFirstStart();
    PlayerProfile::SetInt("gold", 4321);
    PlayerProfile::SetString("StoryLevel", "12");
    PlayerProfile::SetString("items", "1;2");
    PlayerProfile::SetInt("lastItem", 2);
    PlayerProfile::SetString("2", "14;0;3;0;0;0;0;0;0");
}

TEST_F(ProfileReliability, AKillDuringTheFirstStartLeavesNoneOrAllOfIt) {
    // One unrelated key gives the sweep a valid starting file that has not been through the first
    // start.
    const std::string empty = MakeProfile("empty.db", [] { PlayerProfile::SetInt("SplashFirst", 1); });
    KillSweepResult r = SweepKills(empty, path, [](KeyValueStore&) { RunFirstStart(); });
    ExpectBeforeOrAfter(r, "first start");
    // States are kept as kind and value in one text, so this means a string listing item 1 alone.
    EXPECT_EQ(r.stateAfter.at("items"), "string 1");  // one starting weapon, whatever was killed
}

TEST_F(ProfileReliability, AKillDuringAnImportLeavesTheOldOrTheNewProfile) {
    const std::string start = MakeProfile("start.db", Progress);
    const std::string json = dir + "/other.json";
    {
        KeyValueStore other;
        PlayerProfile::Use(&other);
        RunFirstStart();
        // Writes keys 2 to 61, leaving item 1 from the first start alone. The many records make
        // the import large, so a partly applied one would be visible in the compared states.
        for (int i = 0; i < 60; ++i) PlayerProfile::SetString(std::to_string(i + 2), "3;0;0;0;0;0;0;0;0");
        PlayerProfile::SetInt("gold", 99);
        ASSERT_TRUE(ExportProfile(other, json).ok);
        PlayerProfile::Use(nullptr);
    }
    KillSweepResult r = SweepKills(start, path, [&](KeyValueStore& s) { ImportProfile(s, json); });
    ExpectBeforeOrAfter(r, "import");
    EXPECT_EQ(r.stateAfter.at("gold"), "int 99");
}

// A write that fails after the profile was opened: the file keeps what was saved before (set
// aside when the failure says it is damaged), play goes on in memory, and the player is told.
TEST_F(ProfileReliability, AFailedWriteLeavesTheFileAsLastSavedAndTellsThePlayer) {
    for (disk::Failure how : {disk::Failure::IoError, disk::Failure::Damaged}) {
        const bool damage = how == disk::Failure::Damaged;
        // The directory is emptied for each failure kind, so a copy set aside in one round cannot
        // be found in the next.
        fs::remove_all(dir);
        fs::create_directory(dir);
        const std::string start = MakeProfile("profile.db", Progress);
        logged.clear();
        auto opened = KeyValueStore::Open(start);
        // Taken before the fault is armed; it is what the file must still hold at the end.
        ProfileState saved = StateOf(opened.store);
        PlayerProfile::Use(&opened.store);
        EXPECT_EQ(PlayerProfile::Notice(), "");
        disk::Reset();
        // Armed only after the profile has been built and opened, because the failure under test
        // is one that strikes during play.
        disk::FailFromWrite(2, how);
        {
            StoreTransaction battleEnd(opened.store);
            PlayerProfile::SetString("StoryLevel", "13");
            PlayerProfile::SetInt("gold", 5000);
            PlayerProfile::SetInt("iron", 7);
            // The group's result is where the failure surfaces: End reports false although the new
            // values stay readable in memory.
            EXPECT_FALSE(battleEnd.End());
        }
        disk::Reset();
        // The disk works again here, but the store has already given up its file, so the write
        // returns false and changes memory only.
        EXPECT_FALSE(PlayerProfile::SetInt("gem", 9));  // later writes do not reach the file either
        EXPECT_EQ(PlayerProfile::GetInt("gold"), 5000);  // play goes on with every value
        EXPECT_EQ(PlayerProfile::GetInt("gem"), 9);
        EXPECT_FALSE(opened.store.persistent());
        EXPECT_EQ(PlayerProfile::DamagedThisRun(), damage);
        EXPECT_NE(PlayerProfile::Notice().find("not saved"), std::string::npos) << PlayerProfile::Notice();
        ASSERT_EQ(logged.size(), 1u);
        PlayerProfile::Use(nullptr);
        // Replacing the result destroys the old store, which must let go of the file before it is
        // opened again; PlayerProfile is detached first because it points into that result.
        opened = KeyValueStore::OpenResult{};

        std::string kept = start;
        if (damage) {
            EXPECT_FALSE(fs::exists(start));
            size_t at = logged[0].find("kept as ");
            ASSERT_NE(at, std::string::npos) << logged[0];
            // The path runs from just after "kept as ", 8 characters long, to the next semicolon.
            // With `at` 0 and the semicolon at 17, it is the 9 characters from position 8.
            kept = logged[0].substr(at + 8, logged[0].find(';', at) - at - 8);
        }
        auto again = KeyValueStore::Open(kept);
        EXPECT_EQ(again.report.outcome, StoreOpenReport::Outcome::Opened) << kept;
        // Equality with the earlier state shows that none of the group reached the file, not even
        // its first value, nor the later gem.
        EXPECT_EQ(StateOf(again.store), saved);
    }
}

// Damaged profile files, as a disk, another program or a player leaves them.
void Sql(const std::string& file, const std::string& sql) {
    // Goes to SQLite directly, past the store, so it can leave kinds and gaps the store's own
    // calls might not produce. A failed ASSERT returns from this helper only, not from the test.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
// Binary mode keeps every byte as it is; a file that cannot be opened gives an empty string.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Opening truncates the old file, and the temporary stream closes at the end of the statement, so
// the bytes are written out before anyone reopens it.
void PutBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST_F(ProfileReliability, DamagedProfilesAreSetAsideOrReadWithoutLosingProgress) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
        bool setAside;  // else it opens, and the first start must not run over its progress
        bool rescued = false;  // set aside, and every key copied into the fresh profile
    } cases[] = {
        {"key index out of step with the table", [](const std::string& f) {
             // Renames "gold" in the key index only: a quick check passes this file, a full one does not.
             std::string b = Bytes(f);
             // SQLite numbers pages from 1, so root page 3 starts at byte 8192. This relies on the
             // profile using pages of 4096 bytes.
             const size_t page = static_cast<size_t>(RootPage(f, "sqlite_autoindex_kv_1") - 1) * 4096;
             size_t at = b.find("gold", page);
             // The name must be found within the index page itself; a later hit, or npos, would
             // mean the damage lands elsewhere.
             ASSERT_LT(at, page + 4096);
             b[at + 3] = 'e';
             PutBytes(f, b);
         }, true, true},
        {"truncated to half", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }, true},
        {"a page of zeros", [](const std::string& f) {
             std::string b = Bytes(f);
             // Wipes the second page and leaves the first, with the file header, intact.
             std::fill(b.begin() + 4096, b.begin() + 8192, '\0');
             PutBytes(f, b);
         }, true},
        {"file format of a later SQLite", [](const std::string& f) {
             std::string b = Bytes(f);
             // These two header bytes hold SQLite's write and read format versions. Nothing else
             // changes, so the keys are still there to be rescued.
             b[18] = b[19] = 3;
             PutBytes(f, b);
         }, true, true},
        {"header of zeros", [](const std::string& f) {
             std::string b = Bytes(f);
             // The SQLite header is the first 100 bytes; the content after it is untouched, which
             // is why every key can still be copied.
             std::fill(b.begin(), b.begin() + 100, '\0');
             PutBytes(f, b);
         }, true, true},
        {"firstStart of the wrong kind", [](const std::string& f) {
             Sql(f, "UPDATE kv SET kind = 0, value = 'x' WHERE key = 'firstStart'");
         }, false},
        {"firstStart as a string", [](const std::string& f) {
             Sql(f, "UPDATE kv SET kind = 2, value = '1' WHERE key = 'firstStart'");
         }, false},
        {"firstStart missing", [](const std::string& f) { Sql(f, "DELETE FROM kv WHERE key = 'firstStart'"); }, false},
        {"first-start keys missing", [](const std::string& f) {
             Sql(f, "DELETE FROM kv WHERE key IN ('firstStart', 'gem', 'rank', 'Name', 'weapon')");
         }, false},
        {"gold of the wrong kind", [](const std::string& f) {
             // Removing firstStart as well means the remaining progress alone has to stop the
             // first start from running.
             Sql(f, "UPDATE kv SET kind = 7 WHERE key = 'gold'; DELETE FROM kv WHERE key = 'firstStart'");
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        MakeProfile("profile.db", Progress);
        c.damage(path);
        // Read after the damage but before Open, since the set-aside copy must match the damaged
        // file byte for byte.
        const std::string original = Bytes(path);
        logged.clear();
        auto opened = KeyValueStore::Open(path);
        PlayerProfile::Use(&opened.store);
        if (c.setAside) {
            EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Recovered);
            // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary
            // files.
            EXPECT_TRUE(Bytes(opened.report.damagedPath) == original) << "the set-aside copy differs";
            EXPECT_TRUE(PlayerProfile::DamagedThisRun());
            EXPECT_NE(PlayerProfile::Notice().find(opened.report.damagedPath), std::string::npos);
            EXPECT_LT(PlayerProfile::Notice().size(), 400u) << PlayerProfile::Notice();
            EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), c.rescued ? "12" : "");
            EXPECT_EQ(PlayerProfile::GetInt("gold"), c.rescued ? 4321 : 0);
            EXPECT_TRUE(PlayerProfile::SetInt("gem", 77));  // the fresh profile takes writes
            // Closed and reopened so that gem is read from the file at the original path and not
            // from memory.
            PlayerProfile::Use(nullptr);
            opened = KeyValueStore::OpenResult{};
            auto again = KeyValueStore::Open(path);
            EXPECT_EQ(again.report.outcome, StoreOpenReport::Outcome::Opened);
            EXPECT_EQ(again.store.GetInt("gem"), 77);
            EXPECT_EQ(again.store.GetInt("gold"), c.rescued ? 4321 : 0);
        } else {
            EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::Opened);
            // False means the first start declined to run, even in the cases where its own marker
            // is damaged or gone.
            EXPECT_FALSE(RunFirstStart());
            EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), "12");
            EXPECT_EQ(PlayerProfile::GetString("items"), "1;2");
            EXPECT_FALSE(PlayerProfile::Has("3"));  // no second starting weapon
            // That case spoils gold itself, so its amount is not expected back. The match is by
            // name: renaming the case means changing this text too.
            if (std::string(c.name) != "gold of the wrong kind") {
                EXPECT_EQ(PlayerProfile::GetInt("gold"), 4321);
            }
            EXPECT_FALSE(logged.empty());  // the damage is reported
        }
        PlayerProfile::Use(nullptr);
    }
}

// A FIFO or device where the profile belongs must not block the game or be written over.
TEST_F(ProfileReliability, AProfilePathThatIsNoRegularFilePlaysInMemory) {
    // Opening a FIFO can block until another process takes the other end, so a store that tried
    // would hang this test and not merely fail it.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    auto opened = KeyValueStore::Open(path);
    EXPECT_EQ(opened.report.outcome, StoreOpenReport::Outcome::InMemory);
    EXPECT_NE(opened.report.message.find("not a regular file"), std::string::npos) << opened.report.message;
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_FALSE(opened.store.notice().empty());
}

}  // namespace
}  // namespace sk::test
