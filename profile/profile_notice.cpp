/*
 * Keeps the report of how the profile was opened in one file-wide variable and turns it into text
 * for the player on request. The text is built anew on each call, so it follows the latest report
 * noted.
 */
#include "profile/profile_notice.h"

namespace sk {

namespace {
StoreOpenReport gReport;

std::string FileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void NoteProfileOpened(const StoreOpenReport& report) { gReport = report; }

std::string ProfileNoticeThisRun() {
    switch (gReport.outcome) {
        case StoreOpenReport::Outcome::Recovered:
            return "Your profile could not be read, so a new one was started.\nThe old file is kept as " +
                   FileName(gReport.damagedPath) + " in the data folder.";
        case StoreOpenReport::Outcome::InMemory:
            // An empty damagedPath separates a profile that merely cannot be saved from one that
            // was also unreadable.
            return gReport.damagedPath.empty()
                       ? "Your profile cannot be saved: progress made now is lost when the game closes."
                       : "Your profile could not be read and no new one can be saved.\nThe old file is kept as " +
                             FileName(gReport.damagedPath) + "; progress made now is lost when the game closes.";
        default: return "";
    }
}

}  // namespace sk
