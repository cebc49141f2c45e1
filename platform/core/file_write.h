// Writing a small file so that a crash or a full disk mid-write leaves the old file whole: the
// text goes to "<path>.tmp", which then replaces the file in one rename.
#pragma once
#include <string>

namespace sk {

// False with the reason in `why` ("it cannot be written", "it cannot replace the file"); the
// temporary file is removed then and the old file is untouched.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why);

}  // namespace sk
