// The reminders' file over whatever stands in its place, a link planted at a temporary name,
// and one damaged file after another.
#include "platform/services/notification_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/nonregular_files.h"
#include "tests/support/temp_folder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

class NotificationFile : public test::TempFolderTest {
protected:
    void SetUp() override {
        // The base must run first: path is built from dir, which would otherwise still be empty.
        TempFolderTest::SetUp();
        path = dir + "/notifications.json";
    }
    static std::vector<LocalNotification> One() { return {LocalNotification{.id = 4, .title = "t", .text = "x"}}; }
    std::string path;
};

TEST_F(NotificationFile, SpecialFilesAreRefusedAtOnceAndNeverReplaced) {
    std::string good;
    {
        // Bytes of a really saved file, so that the link case leads to content that Load accepts
        // and answers with id 4.
        NotificationStore store(dir + "/good.json");
        ASSERT_TRUE(store.Save(One()));
        good = Read(store.path());
    }
    for (const test::SpecialCase& c : test::kSpecialFiles) {
        SCOPED_TRACE(c.name);
        test::HangGuard guard;
        // All cases share one path, so the previous case's object, its link target and a set-aside
        // copy must go before the next is made. remove_all also copes with a folder and with
        // nothing there.
        for (const char* suffix : {"", ".target", ".damaged"}) fs::remove_all(path + suffix);
        test::MakeSpecial(c.kind, path, 1 << 20, good);
        lines.clear();
        NotificationStore store(path);
        std::vector<LocalNotification> loaded = store.Load();
        if (c.kind == test::Special::LinkToRegular) {
            ASSERT_EQ(loaded.size(), 1u);
            EXPECT_EQ(loaded[0].id, 4);
            continue;
        }
        EXPECT_TRUE(loaded.empty());
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_FALSE(store.Save(One()));  // what is there may be the player's: it stays
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        // A file one byte over the bound is a regular file, so its unchanged size of 1048577 bytes
        // shows that Save left it. The other kinds show it by still not being regular files.
        if (c.kind == test::Special::OverBound) EXPECT_EQ(fs::file_size(path), (1u << 20) + 1);
        else EXPECT_FALSE(fs::is_regular_file(path));
    }
}

TEST_F(NotificationFile, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    const std::string victim = dir + "/victim";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, path + ".tmp");
    // Covers names built from this process's id and a counter from 0 to 4. Each link leads to
    // victim, so opening one for writing would change "precious".
    for (int n = 0; n < 5; ++n) fs::create_symlink(victim, path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    NotificationStore store(path);
    ASSERT_TRUE(store.Save(One()));
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_EQ(store.Load().size(), 1u);
}

TEST_F(NotificationFile, EveryDamagedFileIsKeptBesideTheOnesBefore) {
    // Broken JSON, an array instead of an object, and an object whose list is a string: the last
    // two parse but have the wrong shape.
    const char* damages[] = {"{first", "[\"second\"]", "{\"notifications\": \"third\"}"};
    for (const char* text : damages) {
        std::ofstream(path) << text;
        EXPECT_TRUE(NotificationStore(path).Load().empty());
    }
    // The first copy takes the plain suffix and later ones count up from 1, so three loads leave
    // three files with their texts intact.
    EXPECT_EQ(Read(path + ".damaged"), damages[0]);
    EXPECT_EQ(Read(path + ".damaged.1"), damages[1]);
    EXPECT_EQ(Read(path + ".damaged.2"), damages[2]);
    EXPECT_NE(lines.back().find(path + ".damaged.2"), std::string::npos) << lines.back();
}

}  // namespace
}  // namespace sk
