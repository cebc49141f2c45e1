/*
 * Replaces a file by way of a temporary one in the same folder, which keeps the rename within one
 * directory.
 */
#include "platform/core/file_write.h"

#include <cstdio>
#include <fstream>

namespace sk {

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << text;
        // Flushing here brings out errors of buffered text before the old file is replaced.
        if (!out.flush()) {
            why = temp + " cannot be written";
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        why = temp + " cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace sk
