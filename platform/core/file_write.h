// Writing files so that a crash, a full disk or a name planted beforehand never costs a file:
// temporary files are created under a name of their own, never through a link; a file is
// replaced in one rename; a file set aside never replaces one set aside before.
#pragma once
#include <string>
#include <string_view>

namespace sk {

// Creates "<path>.tmp-<pid>-<n>" for writing, exclusively (a file or link already at a name is
// passed over, never followed); the descriptor, and its name in `temp`. -1 with the reason in `why`.
int CreateTempBeside(const std::string& path, std::string& temp, std::string& why);

// Writes `text` to a temporary file beside `path`, which then replaces `path`. False with the
// reason in `why`; the temporary file is removed then and the old file is untouched. `sync`
// puts the text on disk before the rename (a power cut leaves the old file or the new); a cache
// that can be made again goes without.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& why, bool sync = true);

// Renames without ever replacing an existing file: false (errno EEXIST) when `to` exists.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Moves `path` to the first free name of `base`, "<base>.1", "<base>.2", ...: the name it took,
// or "" (errno says why) when it could not be moved.
std::string MoveAside(const std::string& path, const std::string& base);

}  // namespace sk
