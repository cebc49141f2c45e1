// Reading a file that a player or another program may have replaced by anything: only a regular
// file (or a link to one) is read, never more than a limit, and a FIFO or device never blocks.
#pragma once
#include <cstddef>
#include <string>

namespace sk {

// The whole file in `out`; false with a reason for a player in `why` ("it is not a regular
// file", "it is larger than 1048576 bytes", the system's error).
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why);

// False with a reason when something other than a regular file is at `path` (nothing there is fine):
// writing over it would replace a FIFO or device by a file.
bool RegularOrAbsent(const std::string& path, std::string& why);

// The deepest nesting of JSON arrays and objects in `text`, brackets inside strings not counted.
// Checked before parsing, so that no hostile file makes a recursive walk of the document run
// out of stack.
size_t JsonNestingDepth(const std::string& text);

}  // namespace sk
