/*
 * Writes files beside their target and moves them into place. WriteFileAtomically takes the
 * descriptor from CreateTempBeside through write, fsync, close and rename in that order, so path
 * never names half-written text. MoveAside relies on the errno of RenameNoReplace to tell a taken
 * name from a real failure.
 */
#include "platform/core/file_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace sk {

int CreateTempBeside(const std::string& path, std::string& temp, std::string& why) {
    // Another run, or another thread of this one, may be writing the same file at the same moment.
    static std::atomic<unsigned> counter{0};
    const std::string base = path + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = base + std::to_string(counter++);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // Only a taken name is worth another number; other errors end the search.
        if (errno != EEXIST) break;
    }
    why = temp + " cannot be created: " + std::strerror(errno);
    temp.clear();
    return -1;
}

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& why, bool sync) {
    std::string temp;
    int fd = CreateTempBeside(path, temp, why);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the text, so done moves on by what was accepted. Zero
        // counts as failure, or the loop could spin.
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    if (!ok) why = temp + " cannot be written: " + std::strerror(errno);
    if (ok && sync && ::fsync(fd) != 0) {
        why = temp + " cannot be written: " + std::strerror(errno);
        ok = false;
    }
    // close stands first so that it runs even after a failure; its own error also stops the
    // rename.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        why = temp + " cannot replace " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        if (why.empty()) why = temp + " cannot be written";
        ::unlink(temp.c_str());
    }
    return ok;
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only errors that can mean the flag is unsupported go on to the hard link.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
#endif
    // Filesystems without renameat2 flags: a hard link refuses to replace too.
    if (::link(from.c_str(), to.c_str()) == 0) {
        // For a moment both names lead to the file. If the old one cannot be removed the new one
        // is taken back, with errno saved across that unlink.
        if (::unlink(from.c_str()) == 0) return true;
        int err = errno;
        ::unlink(to.c_str());
        errno = err;
        return false;
    }
    if (errno == EEXIST) return false;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string MoveAside(const std::string& path, const std::string& base) {
    for (int n = 0; n < 1000; ++n) {
        // Tries "x", "x.1" and so on up to "x.999".
        std::string target = n == 0 ? base : base + "." + std::to_string(n);
        if (RenameNoReplace(path, target)) return target;
        if (errno != EEXIST) return "";
    }
    errno = EEXIST;
    return "";
}

}  // namespace sk
