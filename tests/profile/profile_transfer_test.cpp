// Export and import of a whole profile as JSON.
#include "profile/profile_transfer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/random.h"
#include "profile/first_start.h"
#include "tests/profile/profile_test_support.h"
#include "tests/support/nonregular_files.h"

namespace fs = std::filesystem;

namespace sk::test {
namespace {

// Drives ExportProfile and ImportProfile through real files in a temporary folder made for the
// running test and removed after it. A test fills a KeyValueStore, exports it, imports the file
// into the same or another store and compares StateOf of both; refusal tests take StateOf
// beforehand and expect it unchanged. The fixture's own store is in memory, so tests that need a
// backup, a write-ahead log or a damaged database open a file-backed store inside the folder.
class ProfileTransfer : public ProfileTest {
protected:
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a pointer to a literal. When it fails, the assertion leaves dir empty and the test body
    // does not run.
    void SetUp() override {
        ProfileTest::SetUp();
        char tmpl[] = "/tmp/sk-transfer-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        fs::remove_all(dir);
        ProfileTest::TearDown();
    }
    std::string File(const std::string& name) const { return dir + "/" + name; }
    // Binary mode keeps the bytes exact for the identity checks. A file that cannot be opened
    // reads as an empty string, so comparing two missing files would pass; the tests assert that
    // the exports succeeded first.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the text is fully on disk before
    // the next call reads the file.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string dir;
};

TEST_F(ProfileTransfer, ExportImportExportIsByteIdentical) {
    // A fixed seed makes whatever the first start draws from the global generator the same on
    // every run.
    Random::Global().Seed(3);
    RunFirstStart();
    // Values that a careless number format loses: the sign of zero, the smallest denormal, both
    // ends of the range, and infinities and NaN, for which JSON has no number. 16777217 is 2^24 +
    // 1, which a float cannot hold, so the stored value is already 16777216.
    const float awkward[] = {0.1f, -0.0f, 7.038531e-26f, -7.038531e-26f, FLT_MAX, -FLT_MAX,
                             std::numeric_limits<float>::denorm_min(), 16777217.0f, 1e10f,
                             std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < std::size(awkward); ++i) store.SetFloat("float" + std::to_string(i), awkward[i]);
    store.SetInt("min", INT32_MIN);
    store.SetInt("max", INT32_MAX);
    // A quote, a backslash and control characters cannot stand raw in a JSON string, so this value
    // only survives if they are escaped and unescaped alike.
    store.SetString("quotes", "a \"b\" \\ c\n\t\x01");
    // The explicit lengths matter: built from the bare literals, the key would end at its NUL as
    // "nul" and the value as "x", and nothing would test embedded zeros.
    store.SetString(std::string("nul\0key", 7), std::string("x\0y", 3));
    store.SetString("utf8", "héros ⚔");
    store.SetString("", "empty key");

    ASSERT_TRUE(ExportProfile(store, File("a.json")).ok);
    KeyValueStore other;
    ProfileTransferResult in = ImportProfile(other, File("a.json"));
    ASSERT_TRUE(in.ok) << in.message;
    EXPECT_EQ(in.keys, store.Keys().size());
    EXPECT_EQ(StateOf(other), StateOf(store));
    // The second export comes from a store that was filled only by the import, so equal bytes show
    // that the text depends on the keys and values and not on how they got there.
    ASSERT_TRUE(ExportProfile(other, File("b.json")).ok);
    EXPECT_EQ(Read(File("a.json")), Read(File("b.json")));

    const std::string text = Read(File("a.json"));
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // file's opening lines.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"skirmora-profile\",\n  \"version\": 1,\n", 0), 0u) << text;
    EXPECT_NE(text.find("{\"key\": \"gold\", \"kind\": \"int\", \"value\": 500}"), std::string::npos);
    // 0.1f widened to double would print as 0.10000000149011612; the export has to write the short
    // form that still reads back as the same float.
    EXPECT_NE(text.find("\"value\": 0.1}"), std::string::npos);
}

TEST_F(ProfileTransfer, EmptyProfileRoundTrips) {
    ASSERT_TRUE(ExportProfile(store, File("e.json")).ok);
    EXPECT_EQ(Read(File("e.json")), "{\n  \"format\": \"skirmora-profile\",\n  \"version\": 1,\n  \"keys\": []\n}\n");
    // Set after the export, so the file does not know this key. An empty "keys" list is a valid
    // profile, and importing it has to remove gold, not leave the store as it was.
    store.SetInt("gold", 5);
    ASSERT_TRUE(ImportProfile(store, File("e.json")).ok);
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(ProfileTransfer, ImportReplacesTheWholeProfile) {
    KeyValueStore source;
    source.SetInt("gold", 900);
    source.SetString("weapon", "3");
    ASSERT_TRUE(ExportProfile(source, File("s.json")).ok);
    // gold is in both stores and must become 900, while gem is only in the target and must vanish;
    // a merge would leave gem at 77.
    store.SetInt("gold", 1);
    store.SetInt("gem", 77);
    ASSERT_TRUE(ImportProfile(store, File("s.json")).ok);
    EXPECT_EQ(StateOf(store), StateOf(source));
}

TEST_F(ProfileTransfer, BadFilesChangeNothingAndSayWhy) {
    // Ends inside the open "keys" array, so a case built on it supplies its entries and then the
    // closing "]}".
    const std::string head = R"({"format":"skirmora-profile","version":1,"keys":[)";
    struct Case {
        std::string text;
        const char* reason;  // a part of the message
    };
    // Most cases break one rule in otherwise good text. The limits are missed by one: 2147483648
    // is INT32_MAX + 1 and -2147483649 is INT32_MIN - 1, while 1e39 exceeds the largest float,
    // about 3.4e38. Entries are counted from 1 in messages, and "entry 2" follows a good gold
    // entry, which must not reach the store either.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"format\":", "not valid JSON"},
        {"[1,2]", "JSON object"},
        {R"({"format":"other","version":1,"keys":[]})", "not a Skirmora profile"},
        {R"({"format":"skirmora-profile","version":2,"keys":[]})", "version 2"},
        {R"({"format":"skirmora-profile","version":"1","keys":[]})", "version"},
        {R"({"format":"skirmora-profile","version":1})", "\"keys\""},
        {R"({"format":"skirmora-profile","version":1,"keys":[],"extra":0})", "unexpected member"},
        {head + R"({"key":"gold","kind":"int","value":1},{"key":"x","kind":"int"}]})", "entry 2"},
        {head + R"({"key":"gold","kind":"int","value":2147483648}]})", "beyond 32 bits"},
        {head + R"({"key":"gold","kind":"int","value":-2147483649}]})", "beyond 32 bits"},
        {head + R"({"key":"gold","kind":"int","value":5.0}]})", "integer"},
        {head + R"({"key":"gold","kind":"int","value":"5"}]})", "integer"},
        {head + R"({"key":"f","kind":"float","value":1e39}]})", "float range"},
        {head + R"({"key":"f","kind":"float","value":"x"}]})", "without a number"},
        {head + R"({"key":"s","kind":"string","value":5}]})", "text value"},
        {head + R"({"key":"s","kind":"bool","value":true}]})", "kind"},
        {head + R"({"key":5,"kind":"int","value":5}]})", "not text"},
        {head + R"({"key":"a","kind":"int","value":1},{"key":"a","kind":"int","value":2}]})", "repeats"},
        {head + R"({"key":"a","kind":"int","value":1,"note":0}]})", "entry 1"},
        {head + "{\"key\":\"a\",\"kind\":\"string\",\"value\":\"\xff\xfe\"}]}", "not valid JSON"},
    };
    store.SetInt("gold", 321);
    store.SetString("items", "1");
    // Taken once, before the loop, so a change made by one bad file would also show in the cases
    // after it.
    const auto before = StateOf(store);
    for (const Case& c : cases) {
        Write(File("bad.json"), c.text);
        ProfileTransferResult r = ImportProfile(store, File("bad.json"));
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.text << "\n" << r.message;
        EXPECT_NE(r.message.find("nothing was changed"), std::string::npos);
        EXPECT_EQ(StateOf(store), before) << c.text;
    }
    EXPECT_FALSE(ImportProfile(store, File("missing.json")).ok);
    EXPECT_EQ(StateOf(store), before);
}

TEST_F(ProfileTransfer, FileBackedImportKeepsABackupFirst) {
    auto opened = KeyValueStore::Open(File("profile.db"));
    opened.store.SetInt("gold", 42);
    KeyValueStore source;
    source.SetInt("gem", 9);
    ASSERT_TRUE(ExportProfile(source, File("s.json")).ok);
    // The target holds gold 42 in a file, so the import first writes that state out and returns
    // where it went in backupPath.
    ProfileTransferResult r = ImportProfile(opened.store, File("s.json"));
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_FALSE(r.backupPath.empty());
    EXPECT_NE(r.message.find(r.backupPath), std::string::npos);
    KeyValueStore restored;
    // The backup is itself an importable export. Finding gold 42 in it and no gem shows that it
    // was written before the new keys went in.
    ASSERT_TRUE(ImportProfile(restored, r.backupPath).ok);
    EXPECT_EQ(restored.GetInt("gold"), 42);
    EXPECT_FALSE(restored.HasKey("gem"));
}

// Text JSON cannot hold (only a damaged profile has it) must not block the export, nor therefore
// the import that backs up first: it travels as hex, byte for byte.
TEST_F(ProfileTransfer, TextThatIsNotUtf8TravelsByteForByte) {
    store.SetInt("gold", 1);
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and cannot continue it, so the
    // value is not valid text.
    store.SetString("Name", "\xc3\x28 broken");
    // The key name is invalid too, since 0xFF never occurs in UTF-8; names need the same treatment
    // as values.
    store.SetInt(std::string("k\xff", 2), 7);
    const auto before = StateOf(store);
    ProfileTransferResult r = ExportProfile(store, File("out.json"));
    ASSERT_TRUE(r.ok) << r.message;
    // The nine bytes as two digits each: c3 28, then 20 for the space and 62 72 6f 6b 65 6e for
    // "broken".
    EXPECT_NE(Read(File("out.json")).find("\"valueHex\": \"c3282062726f6b656e\""), std::string::npos);
    KeyValueStore back;
    ASSERT_TRUE(ImportProfile(back, File("out.json")).ok);
    EXPECT_EQ(StateOf(back), before);
}

// Hostile files: a FIFO, a device, a folder, nesting far deeper than a profile's. Each gives a
// clear message at once, blocks nothing, replaces nothing and changes no key.
TEST_F(ProfileTransfer, OnlyRegularFilesAreReadOrReplaced) {
    store.SetInt("gold", 42);
    const auto before = StateOf(store);
    // Nothing ever opens the other end, so a plain blocking open of this FIFO would wait forever;
    // its type has to be found out without that.
    ASSERT_EQ(mkfifo(File("fifo").c_str(), 0600), 0);
    fs::create_directory(File("folder"));
    std::string deep = R"({"format":"skirmora-profile","version":1,"keys":[{"key":"k","kind":)";
    // The brackets balance, so the text is well-formed JSON and only the depth of 65000 arrays can
    // be the reason to refuse it.
    deep += std::string(65000, '[') + std::string(65000, ']') + R"(,"value":1}]})";
    Write(File("deep.json"), deep);
    struct Case {
        const char* path;
        const char* says;
    } imports[] = {{"fifo", "not a regular file"}, {"folder", "not a regular file"}, {"deep.json", "deeper"},
                   {"missing.json", "No such file"}};
    for (const Case& c : imports) {
        ProfileTransferResult r = ImportProfile(store, c.path[0] == '/' ? c.path : File(c.path));
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_EQ(StateOf(store), before) << c.path;
    }
    for (const std::string& target : {File("fifo"), File("folder"), std::string("/dev/null")}) {
        ProfileTransferResult r = ExportProfile(store, target);
        EXPECT_FALSE(r.ok) << target;
        // Writing a temporary file and renaming it over the target would leave a regular file
        // here, even where the target was a FIFO or a device.
        EXPECT_FALSE(fs::is_regular_file(target)) << target << " was replaced";
    }
    // The check in the loop would also pass if the target had been deleted, so these two make sure
    // it is still there with its old type.
    EXPECT_TRUE(fs::is_fifo(File("fifo")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // No temporary file is left behind by the refused exports.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);  // fifo, folder, deep.json
}

// Every kind of special file as the file to import: refused at once with its reason and no key
// changed; a link to a good export imports like the file itself.
TEST_F(ProfileTransfer, ImportReadsOnlyARegularFileWithinItsBound) {
    store.SetInt("gold", 42);
    ASSERT_TRUE(ExportProfile(store, File("good.json")).ok);
    std::string good;
    {
        std::ifstream in(File("good.json"), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const SpecialCase& c : kSpecialFiles) {
        SCOPED_TRACE(c.name);
        HangGuard guard;
        // Differs from the 42 in the good export, so the import through the link is visible as 7
        // turning into 42, and a refused import as 7 staying.
        store.SetInt("gold", 7);
        const auto before = StateOf(store);
        const std::string path = File(std::string("special-") + std::to_string(static_cast<int>(c.kind)));
        MakeSpecial(c.kind, path, size_t{1} << 30, good);  // far over any profile file's bound
        ProfileTransferResult r = ImportProfile(store, path);
        if (c.kind == Special::LinkToRegular) {
            EXPECT_TRUE(r.ok) << r.message;
            EXPECT_EQ(store.GetInt("gold", 0), 42);
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_EQ(StateOf(store), before);
    }
}

// An export is the profile or nothing: not an old copy of a profile another running game is
// still writing, and never what was kept of a damaged profile in place of an earlier export.
TEST_F(ProfileTransfer, AnExportThatWouldNotBeTheProfileIsRefused) {
    const std::string profile = File("profile.db"), backup = File("backup.json");
    {
        // Stays open while the second store opens the same file. The end of the block closes both,
        // before the database is edited as raw bytes below.
        auto game = KeyValueStore::Open(profile);
        for (int i = 0; i < 63; ++i) game.store.SetInt("k" + std::to_string(i), i);
        // Made before the next 14 changes, so this backup holds k0 to k62 with their first values,
        // k0 as 0 and not 1000.
        ASSERT_TRUE(ExportProfile(game.store, backup).ok);
        // Commits the running game has not checkpointed into the file yet.
        for (int i = 0; i < 14; ++i) game.store.SetInt("k" + std::to_string(i), 1000 + i);
        // Guards the setup: with an empty log the database file would already be current, and a
        // second reader would have no older state to export.
        ASSERT_GT(fs::file_size(profile + "-wal"), 0u);
        const std::string good = Read(backup);
        auto second = KeyValueStore::Open(profile);
        ProfileTransferResult r = ExportProfile(second.store, backup);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("in use by another running Skirmora"), std::string::npos) << r.message;
        EXPECT_EQ(Read(backup), good);
        EXPECT_FALSE(ExportProfile(second.store, File("new.json")).ok);
        EXPECT_FALSE(fs::exists(File("new.json")));
    }

    // The profile's table page zeroed: nothing can be kept.
    const int page = RootPage(profile, "kv");
    std::string bytes = Read(profile);
    // SQLite numbers pages from 1, so page p begins at (p - 1) * 4096; page 2 covers bytes 4096 to
    // 8191. This relies on a page size of 4096.
    std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\0');
    Write(profile, bytes);
    const std::string good = Read(backup);
    auto damaged = KeyValueStore::Open(profile);
    ASSERT_EQ(damaged.report.outcome, StoreOpenReport::Outcome::Recovered);
    // The target already holds the good export, and replacing it with what little was recovered
    // would destroy the only full copy.
    ProfileTransferResult r = ExportProfile(damaged.store, backup);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("damaged"), std::string::npos) << r.message;
    EXPECT_EQ(Read(backup), good);
    // The way back: the earlier export imports over what was kept, with a backup of that beside it.
    ProfileTransferResult in = ImportProfile(damaged.store, backup);
    ASSERT_TRUE(in.ok) << in.message;
    // k0 to k62 are back from the earlier export, although the opened database had lost its table.
    EXPECT_EQ(damaged.store.Keys().size(), 63u);
    EXPECT_TRUE(fs::exists(in.backupPath));
    EXPECT_TRUE(ExportProfile(damaged.store, File("kept.json")).ok);  // a new file holds it all
}

}  // namespace
}  // namespace sk::test
