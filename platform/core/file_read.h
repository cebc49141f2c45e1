// Opening a file that a player or another program may have replaced by anything: only a regular
// file (or a link to one) is read or appended to, never more than a limit is read, and a FIFO or
// device never blocks. Every file the game reads or appends to is opened here.
#pragma once
#include <cstddef>
#include <string>

namespace sk {

// A descriptor open for reading on `path` when it is a regular file of at most `maxBytes`; -1
// with a reason for a player in `why` ("it is a FIFO, not a regular file", "it is larger than
// 1048576 bytes", the system's error).
int OpenRegularForRead(const std::string& path, size_t maxBytes, std::string& why);

// A descriptor open for appending on `path` (created when absent) when it is a regular file;
// `size` gets its length. -1 with a reason in `why`, as above.
int OpenRegularForAppend(const std::string& path, size_t& size, std::string& why);

// The whole file in `out`, opened as by OpenRegularForRead; false with the reason in `why`.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why);

// False with a reason when something other than a regular file is at `path` (nothing there is fine):
// writing over it would replace a FIFO or device by a file.
bool RegularOrAbsent(const std::string& path, std::string& why);

// The deepest nesting of JSON arrays and objects in `text`, brackets inside strings not counted.
// Checked before parsing, so that no hostile file makes a recursive walk of the document run
// out of stack.
size_t JsonNestingDepth(const std::string& text);

}  // namespace sk
