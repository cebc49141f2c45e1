/*
 * Reads files defensively and measures JSON text before it is parsed. ReadRegularFile opens first
 * and then checks and reads through the same descriptor, while RegularOrAbsent only looks at a
 * path, as a check before writing.
 */
#include "platform/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sk {

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why) {
    out.clear();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Asking the open descriptor, not the path, makes sure the file checked is the file read, even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        ::close(fd);
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        // Tested before appending, so `out` never exceeds the limit; a file of exactly maxBytes is
        // accepted.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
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
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return false;
}

size_t JsonNestingDepth(const std::string& text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Only the peak is kept: {"a":[1,"]"]} gives 2.
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closing brackets are ignored, since the unsigned depth would wrap below
            // zero.
            --depth;
        }
    }
    return deepest;
}

}  // namespace sk
