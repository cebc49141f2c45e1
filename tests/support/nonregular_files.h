// What a player or another program may leave where the game expects one of its files. Each
// reader and appender is run over the whole table: a refusal with a reason at once, never a wait.
// Header-only, so that every test folder can use it whatever it links.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace sk::test {

enum class Special { Fifo, Folder, LinkToRegular, LinkToFifo, DevZero, OverBound };

struct SpecialCase {
    Special kind;
    const char* name;
    const char* says;  // in the refusal; "" for the one case that is read as an ordinary file
};

inline constexpr SpecialCase kSpecialFiles[] = {
    {Special::Fifo, "a FIFO with no writer", "a FIFO, not a regular file"},
    {Special::Folder, "a folder", "a folder, not a regular file"},
    {Special::LinkToRegular, "a link to a regular file", ""},
    {Special::LinkToFifo, "a link to a FIFO", "a FIFO, not a regular file"},
    {Special::DevZero, "a link to /dev/zero", "a device, not a regular file"},
    {Special::OverBound, "a file over the size bound", "larger than"},
};

// Makes `kind` at `path`. A link to a regular file points at "<path>.target" holding `content`;
// the file over the bound is a sparse one of `bound` + 1 bytes.
inline void MakeSpecial(Special kind, const std::string& path, size_t bound, const std::string& content = "") {
    const std::string target = path + ".target";
    switch (kind) {
        case Special::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Special::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); break;
        case Special::LinkToRegular: {
            FILE* f = std::fopen(target.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(content.data(), 1, content.size(), f);
            std::fclose(f);
            ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
            break;
        }
        case Special::LinkToFifo:
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
            ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
            break;
        case Special::DevZero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
        case Special::OverBound: {
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bound) + 1), 0);
            ::close(fd);
            break;
        }
    }
}

// Ends the test process if a case blocks, so that a regression fails instead of hanging the run.
struct HangGuard {
    explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
};

}  // namespace sk::test
