// The log over every kind of special file, its rotation bound, temporary files that never
// follow a planted link, and copies set aside that never replace an earlier one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/file_read.h"
#include "platform/core/file_write.h"
#include "platform/core/log.h"
#include "platform/core/rotating_file.h"
#include "tests/support/nonregular_files.h"
#include "tests/support/temp_folder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

// The log's folder is global state, so it is reset before the base class tears down the temporary
// folder.
class FileAccess : public test::TempFolderTest {
protected:
    void TearDown() override {
        log::SetFolder("");
        TempFolderTest::TearDown();
    }
};

TEST_F(FileAccess, TheLogOverEverySpecialFileNeitherWaitsNorReplacesIt) {
    const std::string log = dir + "/skirmora.log";
    for (const test::SpecialCase& c : test::kSpecialFiles) {
        SCOPED_TRACE(c.name);
        // Opening some special files, such as a FIFO with no one at the other end, can block for
        // good. The guard covers the whole case, so a waiting log ends the test instead of
        // stalling the run.
        test::HangGuard guard;
        // All cases use the same path, so the log, its rotated copy and a link's target are
        // cleared before the next kind is made.
        fs::remove_all(log);
        fs::remove_all(log + ".1");
        fs::remove_all(log + ".target");
        test::MakeSpecial(c.kind, log, RotatingFile::kDefaultMaxBytes, "before\n");
        // Emptied per case so that lines[0] below is the first message of this case and not one
        // left by the case before.
        lines.clear();
        log::SetFolder(dir);
        log::Info("a line for the file");
        log::SetFolder("");
        switch (c.kind) {
            case test::Special::LinkToRegular:
                // A link to a regular file is followed and appended to: the old text must survive
                // beside the new line.
                EXPECT_NE(Read(log + ".target").find("before\n"), std::string::npos);
                EXPECT_NE(Read(log + ".target").find("a line for the file"), std::string::npos);
                break;
            case test::Special::OverBound:  // a full log is rotated, not refused
                // The file was made one byte over the bound and is moved aside whole, so the size
                // carries over exactly.
                EXPECT_EQ(fs::file_size(log + ".1"), RotatingFile::kDefaultMaxBytes + 1);
                EXPECT_NE(Read(log).find("a line for the file"), std::string::npos);
                break;
            default:
                ASSERT_FALSE(lines.empty());
                EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
                // The refusal must leave what stood there in place; a regular file here would mean
                // the log had replaced it.
                EXPECT_FALSE(fs::is_regular_file(log));
        }
    }
    // Checked once after all cases: no case may have harmed the real device by way of its path.
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

TEST_F(FileAccess, TheLogKeepsTheNewestLinesWithinTwiceItsBound) {
    log::SetFolder(dir);
    const std::string filler(1900, 'x');
    const size_t bound = RotatingFile::kDefaultMaxBytes;
    // Two and a half bounds of text cannot fit in two files, so at least two rotations happen and
    // the oldest lines have to be dropped.
    for (size_t written = 0; written < 2 * bound + bound / 2; written += filler.size()) log::Info(filler);
    log::Info("the last line");
    log::SetFolder("");
    const std::string log = dir + "/skirmora.log";
    EXPECT_LE(fs::file_size(log), bound);
    EXPECT_LE(fs::file_size(log + ".1"), bound);
    // Rotation happens only when the file is nearly full: 4000 bytes is about two of the filler
    // lines.
    EXPECT_GT(fs::file_size(log + ".1"), bound - 4000);  // the one before is kept whole
    EXPECT_FALSE(fs::exists(log + ".2"));
    EXPECT_NE(Read(log).find("the last line"), std::string::npos);
}

TEST_F(FileAccess, TemporaryFilesNeverFollowALinkPlantedAtTheirName) {
    const std::string file = dir + "/settings.json", victim = dir + "/victim";
    std::ofstream(victim) << "precious";
    // Links at the old fixed name and at the first names this process would pick.
    fs::create_symlink(victim, file + ".tmp");
    // Temporary names end in the process id and a counter. The first five are blocked, so the
    // write must move on to a later number rather than open what it finds.
    for (int n = 0; n < 5; ++n) fs::create_symlink(victim, file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(file, "{}\n", why)) << why;
    EXPECT_EQ(Read(file), "{}\n");
    EXPECT_EQ(Read(victim), "precious");

    // With every name taken the write fails and still leaves the link's target alone.
    std::error_code planted;  // the first five are there already
    // 200 names are more than the writer will try. The error_code overload matters because the
    // first five exist already and the throwing form would end the test there.
    for (int n = 0; n < 200; ++n)
        fs::create_symlink(victim, file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n), planted);
    EXPECT_FALSE(WriteFileAtomically(file, "lost", why));
    EXPECT_NE(why.find("cannot be created"), std::string::npos) << why;
    // The failed write leaves the earlier content whole, which is the other half of being atomic.
    EXPECT_EQ(Read(file), "{}\n");
    EXPECT_EQ(Read(victim), "precious");
}

TEST_F(FileAccess, ACopySetAsideNeverReplacesAnEarlierOne) {
    const std::string file = dir + "/notes.json";
    std::vector<std::string> names;
    for (const char* text : {"first", "second", "third"}) {
        // The file is written anew each round because MoveAside has just taken it away.
        std::ofstream(file) << text;
        names.push_back(MoveAside(file, file + ".damaged"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{file + ".damaged", file + ".damaged.1", file + ".damaged.2"}));
    EXPECT_EQ(Read(file + ".damaged"), "first");
    EXPECT_EQ(Read(file + ".damaged.2"), "third");
    // With nothing to move, the returned name is empty, which callers can tell from a real one.
    EXPECT_EQ(MoveAside(dir + "/missing", dir + "/missing.damaged"), "");
}

}  // namespace
}  // namespace sk
