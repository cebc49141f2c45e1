#include "platform/core/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sk::paths {
namespace {
std::string& Override() {
    static std::string folder;
    return folder;
}
}  // namespace

bool EnsureFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

std::string DataFolder() {
    std::string folder = Override();
    if (folder.empty()) {
        if (const char* d = std::getenv("SKIRMORA_DATA_DIR"); d && *d) folder = d;
        else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) folder = std::string(x) + "/skirmora";
        else if (const char* h = std::getenv("HOME"); h && *h) folder = std::string(h) + "/.local/share/skirmora";
    }
    // A named folder that cannot be created stays the answer: the files meant for it fail there
    // (and say so) rather than land in whatever the current directory is.
    if (folder.empty()) folder = "./skirmora-data";
    EnsureFolder(folder);
    return folder;
}

void SetDataFolder(const std::string& folder) { Override() = folder; }

std::string FolderOf(const std::string& path) {
    std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

}  // namespace sk::paths
