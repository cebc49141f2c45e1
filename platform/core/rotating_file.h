// A file that is only ever appended to (the log, the analytics records) and must not grow
// without bound: once it holds `maxBytes` it becomes "<path>.1", replacing the one kept before,
// and a fresh file starts. Opened as every appended file is (file_read.h), so a FIFO or device
// in its place is refused, never waited on.
#pragma once
#include <cstddef>
#include <string>

namespace sk {

class RotatingFile {
public:
    static constexpr size_t kDefaultMaxBytes = size_t{4} << 20;

    explicit RotatingFile(size_t maxBytes = kDefaultMaxBytes) : max_(maxBytes) {}
    ~RotatingFile() { Close(); }
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Opens `path` for appending (created when absent); false with the reason in `why`.
    bool Open(const std::string& path, std::string& why);
    void Close();
    bool isOpen() const { return fd_ >= 0; }
    // Appends `text` in one write, rotating first when it would pass the bound; false when the
    // write fails or the file cannot be opened again after a rotation.
    bool Append(const std::string& text);

private:
    void Rotate();

    std::string path_;
    int fd_ = -1;
    size_t size_ = 0;
    size_t max_;
};

}  // namespace sk
