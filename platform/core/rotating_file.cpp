/*
 * Append checks a running byte count before writing and calls Rotate when the bound would be
 * passed; Rotate reopens the name through Open, which closes the old descriptor first.
 */
#include "platform/core/rotating_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/core/file_read.h"

namespace sk {

bool RotatingFile::Open(const std::string& path, std::string& why) {
    Close();
    path_ = path;
    fd_ = OpenRegularForAppend(path, size_, why);
    return fd_ >= 0;
}

void RotatingFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

void RotatingFile::Rotate() {
    // Another run appending to the same file may have rotated it already: then the name holds a
    // fresh file, which is only opened.
    struct stat mine {}, named {};
    if (::fstat(fd_, &mine) == 0 && ::stat(path_.c_str(), &named) == 0 && mine.st_ino == named.st_ino &&
        mine.st_dev == named.st_dev)
        std::rename(path_.c_str(), (path_ + ".1").c_str());
    std::string why;
    std::string path = path_;
    Open(path, why);
}

bool RotatingFile::Append(const std::string& text) {
    if (fd_ < 0) return false;
    // With a bound of 100 and 90 bytes counted, 10 more still fit but 11 rotate; an empty file
    // takes text of any length.
    if (size_ > 0 && size_ + text.size() > max_) Rotate();
    // Rotate returns nothing, so a failed reopen shows only as a negative descriptor.
    if (fd_ < 0) return false;
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
        // Counted per partial write, so bytes already written stay counted if a later write fails.
        size_ += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace sk
