/*
 * Decides whether a path the player names for output would land on a file the game keeps for
 * itself. OwnFiles builds the list, profile first, and OutputRefusal tests the output path against
 * each entry. It compares resolved names first, which also covers files that do not exist yet, and
 * then file identity, which finds hard links.
 */
#include "app/output_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/core/paths.h"
#include "platform/services/analytics_log.h"
#include "platform/services/local_notifications.h"
#include "platform/services/settings.h"

namespace sk::app {
namespace {

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `path` with its links resolved as far as it exists, the rest appended as written.
std::string Resolved(const std::string& path) {
    // `head` is the part still to be resolved and `tail` what was cut off it. If only /home/a
    // exists, "/home/a/new/shot.png" moves "/shot.png" and then "/new" into `tail` before realpath
    // succeeds.
    std::string head = path.empty() ? "." : path, tail;
    // The bound ends the loop when even "/" cannot be resolved; the path then comes back as given.
    for (int up = 0; up < 64; ++up) {
        char buf[PATH_MAX];
        if (::realpath(head.c_str(), buf)) return std::string(buf) + tail;
        const size_t slash = head.find_last_of('/');
        if (slash == std::string::npos) return Resolved(".") + "/" + head + tail;
        tail = head.substr(slash) + tail;
        // Cutting at the leading slash would leave an empty string, so the root is kept as "/".
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
    return path;
}

// The file a write to `path` lands in: links followed as open() follows them, dangling ones too.
std::string FinalTarget(std::string path) {
    // The limit stops links that point at each other from looping for ever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n <= 0) break;
        const std::string to(buf, static_cast<size_t>(n));
        // A relative link counts from the folder that holds the link, not from the working folder.
        path = to[0] == '/' ? to : paths::FolderOf(path) + "/" + to;
    }
    return path;
}

// `name` is the own file `own` or one named after it ("profile.db-wal", "profile.db.damaged-…").
bool NamedAfter(const std::string& name, const std::string& own) {
    // The character after the own name must be '.' or '-', so "profile.db-wal" matches but
    // "profile.db2" does not.
    return name == own || (name.size() > own.size() && name.compare(0, own.size(), own) == 0 &&
                           (name[own.size()] == '.' || name[own.size()] == '-'));
}

}  // namespace

// The profile must stay first, because OutputRefusal words its message by that position.
std::vector<std::string> OwnFiles(const std::string& profilePath) {
    const std::string data = paths::DataFolder();
    return {profilePath,           data + "/skirmora.log",       AnalyticsLog::path(),
            Settings::DefaultPath(), LocalNotifications::StorePath(), data + "/cache"};
}

std::string OutputRefusal(const std::string& output, const std::vector<std::string>& ownFiles) {
    // FinalTarget has to run first: realpath fails on a dangling link, and Resolved alone would
    // keep the link's own name.
    const std::string target = Resolved(FinalTarget(output));
    struct stat out {};
    const bool exists = ::stat(output.c_str(), &out) == 0;
    for (const std::string& own : ownFiles) {
        const std::string why = "it is " + std::string(own == ownFiles.front() ? "the profile or a file kept with it" : "one of the game's own files") +
                                " (" + own + ")";
        const std::string ownPath = Resolved(own);
        const std::string ownFolder = paths::FolderOf(ownPath);
        if (paths::FolderOf(target) == ownFolder && NamedAfter(BaseName(target), BaseName(ownPath))) return why;
        // The added slash keeps a neighbour such as "cache2/x" from counting as inside "cache".
        if (target.rfind(ownPath + "/", 0) == 0) return why;  // inside the art cache
        if (!exists) continue;
        // Another name of the same file: a hard link, or a link from elsewhere.
        DIR* d = ::opendir(ownFolder.c_str());
        // A folder that cannot be opened leaves `d` null and skips the scan.
        for (dirent* e; d && (e = ::readdir(d));) {
            struct stat st {};
            if (NamedAfter(e->d_name, BaseName(ownPath)) && ::stat((ownFolder + "/" + e->d_name).c_str(), &st) == 0 &&
                st.st_dev == out.st_dev && st.st_ino == out.st_ino) {
                const std::string same = ownFolder + "/" + e->d_name;
                ::closedir(d);
                // substr(6) drops the "it is " that `why` begins with, so the two sentences join.
                return "it is another name of " + same + ", " + why.substr(6);
            }
        }
        if (d) ::closedir(d);
    }
    return "";
}

}  // namespace sk::app
