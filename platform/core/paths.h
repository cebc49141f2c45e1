// Where the game keeps its files: the data folder holds the profile, the log and the analytics
// log. $XDG_DATA_HOME/skirmora, else ~/.local/share/skirmora; SKIRMORA_DATA_DIR overrides both.
#pragma once
#include <string>

namespace sk::paths {
// The data folder, created on first use (which may fail: then files meant for it cannot be
// written). Never empty: "./skirmora-data" when neither variable nor HOME names a place.
std::string DataFolder();
// Replaces the data folder for this process (the --profile option points it at the profile's folder).
void SetDataFolder(const std::string& folder);
// Creates `folder` and its parents; true when it exists afterwards.
bool EnsureFolder(const std::string& folder);
// Folder part of `path` ("." when it has none).
std::string FolderOf(const std::string& path);
}  // namespace sk::paths
