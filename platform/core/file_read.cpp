/*
 * Opens, reads and checks files whatever may lie at their path. OpenRegular opens first and
 * examines the descriptor afterwards, so what was checked is what gets used even if the path
 * changes meanwhile. Both public openers go through it, and ReadRegularFile goes through the
 * reading one, passing the reason for a failure up in why. RegularOrAbsent looks at a path without
 * opening it, and JsonNestingDepth works on text already in memory.
 */
#include "platform/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sk {
namespace {

std::string NotRegular(mode_t mode) {
    const char* what = S_ISDIR(mode)                      ? "a folder"
                       : S_ISFIFO(mode)                   ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode)   ? "a device"
                       : S_ISSOCK(mode)                   ? "a socket"
                                                          : "something";
    return std::string("it is ") + what + ", not a regular file";
}

// O_NONBLOCK: opening a FIFO with no writer (or, to write, no reader) would otherwise wait for
// ever. Only a regular file is kept, and it is made blocking again, as files always behave.
int OpenRegular(const std::string& path, int flags, std::string& why, struct stat& st) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Kept at once, because the stat below may overwrite errno.
        int err = errno;
        // A FIFO without a reader refuses a writer (ENXIO), a folder refuses one too (EISDIR).
        struct stat there {};
        why = ::stat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode) ? NotRegular(there.st_mode)
                                                                          : std::strerror(err);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = NotRegular(st.st_mode);
        ::close(fd);
        return -1;
    }
    int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

std::string TooLarge(size_t maxBytes) { return "it is larger than " + std::to_string(maxBytes) + " bytes"; }

}  // namespace

int OpenRegularForRead(const std::string& path, size_t maxBytes, std::string& why) {
    struct stat st {};
    int fd = OpenRegular(path, O_RDONLY, why, st);
    // A file of exactly maxBytes is accepted.
    if (fd >= 0 && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = TooLarge(maxBytes);
        ::close(fd);
        return -1;
    }
    return fd;
}

int OpenRegularForAppend(const std::string& path, size_t& size, std::string& why) {
    struct stat st {};
    int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, why, st);
    // A file just created has length 0, and a failed open reports 0 as well.
    size = fd >= 0 ? static_cast<size_t>(st.st_size) : 0;
    return fd;
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why) {
    // Cleared first, so a failed open leaves no old content behind.
    out.clear();
    int fd = OpenRegularForRead(path, maxBytes, why);
    if (fd < 0) return false;
    struct stat st {};
    // The size only saves reallocations; the loop below reads to the end of the file whatever it
    // says.
    if (::fstat(fd, &st) == 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal came before any data was read, so nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            out.clear();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        // The size was checked at the open; a file still growing is cut off here.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            why = TooLarge(maxBytes);
            // A failed read hands back nothing rather than the part read so far.
            out.clear();
            ::close(fd);
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool RegularOrAbsent(const std::string& path, std::string& why) {
    struct stat st {};
    // stat follows links: a link to a regular file passes, and one whose target is missing counts
    // as absent.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    why = NotRegular(st.st_mode);
    return false;
}

// One pass without parsing: {"a":[1,"]"]} gives 2, since the bracket in quotes is skipped. The
// text need not be valid JSON.
size_t JsonNestingDepth(const std::string& text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Closing brackets without an opening one are ignored below, which keeps the unsigned
            // depth from wrapping under zero.
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace sk
