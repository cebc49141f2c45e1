// Files the command line asks the game to write (--screenshot, --layout-report, --record,
// --export-profile) are never one of the game's own: a picture written over the profile would
// take the player's progress with it.
#pragma once
#include <string>
#include <vector>

namespace sk::app {

// The game's own files: the profile (with its journal, set-aside and backup copies, all named
// after it), the log, the analytics log, the settings, the reminders and the art cache folder.
std::vector<std::string> OwnFiles(const std::string& profilePath);

// "" when `output` may be written; else why not, in a few words for the player. Links are
// followed and existing files compared by device and inode, so no other name of an own file passes.
std::string OutputRefusal(const std::string& output, const std::vector<std::string>& ownFiles);

}  // namespace sk::app
