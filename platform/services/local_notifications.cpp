/*
 * Keeps scheduled reminders in the store's file and shows those whose time has come. Schedule,
 * Cancel and TakeDue each load the whole list, change it and save it again, so nothing pending is
 * held in memory between calls. DeliverDue runs TakeDue and then Show. Settings and the
 * record-only list share one State.
 */
#include "platform/services/local_notifications.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/services/clock.h"
#include "platform/services/desktop_notifier.h"
#include "platform/services/notification_store.h"

namespace sk {
namespace {
struct State {
    bool recordOnly = true;
    std::string appName;
    std::string path;
    std::vector<LocalNotification> recorded;
    LocalNotifications::Desktop desktop;
};
State& S() {
    static State s;
    return s;
}

// Whole seconds only: a 1500 ms delay set at second 100 is due at 101500, which TakeDue first sees
// as reached at second 102.
int64_t NowMs() { return Clock::UnixNow() * 1000; }

void LogInstead(const LocalNotification& n, const std::string& why) {
    log::Info("notification ", n.id, ": ", n.title, ": ", n.text, " (not shown on the desktop: ", why, ")");
}

// Removes each entry with this id, so duplicates in the file go as well.
void Remove(std::vector<LocalNotification>& list, int id) {
    std::erase_if(list, [id](const LocalNotification& n) { return n.id == id; });
}
}  // namespace

void LocalNotifications::Schedule(LocalNotification n, int64_t delayMs) {
    NotificationStore store(StorePath());
    std::vector<LocalNotification> pending = store.Load();
    Remove(pending, n.id);
    // A negative delay counts as zero, which makes the reminder due at the next TakeDue.
    n.dueUnixMs = NowMs() + std::max<int64_t>(delayMs, 0);
    pending.push_back(std::move(n));
    store.Save(pending);
}

void LocalNotifications::Cancel(int id) {
    NotificationStore store(StorePath());
    std::vector<LocalNotification> pending = store.Load();
    size_t before = pending.size();
    Remove(pending, id);
    // An unknown id leaves the file untouched.
    if (pending.size() != before) store.Save(pending);
}

std::vector<LocalNotification> LocalNotifications::Pending() { return NotificationStore(StorePath()).Load(); }

std::vector<LocalNotification> LocalNotifications::TakeDue() {
    NotificationStore store(StorePath());
    std::vector<LocalNotification> pending = store.Load(), due;
    const int64_t now = NowMs();
    // Reminders still to come move to the front and due ones to the back, both in stored order.
    // With now = 5000, due times 4000, 9000, 5000 become 9000 | 4000, 5000; an exact match is due.
    auto split = std::stable_partition(pending.begin(), pending.end(), [now](const LocalNotification& n) { return n.dueUnixMs > now; });
    // This empties the strings in the tail of `pending`, so that tail must be erased before the
    // save.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
    if (due.empty()) return due;
    pending.erase(split, pending.end());
    // After a failed save the file still lists these reminders. Showing them now would show them
    // again next time, so they stay pending instead.
    if (!store.Save(pending)) due.clear();
    return due;
}

void LocalNotifications::Show(const std::vector<LocalNotification>& due, const std::atomic<bool>* stop) {
    State& s = S();
    // One desktop that does not answer costs the batch one timeout, not one per reminder.
    std::string noService;
    for (const LocalNotification& n : due) {
        if (s.recordOnly) {
            s.recorded.push_back(n);
            log::Info("notification ", n.id, " would show: ", n.title, ": ", n.text);
            continue;
        }
        // Read before each reminder, so a desktop call already under way finishes first.
        if (stop && *stop) noService = "the game closed first";
        if (!noService.empty()) {
            LogInstead(n, noService);
            continue;
        }
        std::string why;
        DesktopResult shown = s.desktop ? s.desktop(s.appName, n, why) : ShowOnDesktop(s.appName, n, why);
        if (shown == DesktopResult::Shown) {
            log::Info("notification ", n.id, " shown: ", n.title);
            continue;
        }
        LogInstead(n, why);
        // The reason text itself is the switch that sends the rest to the log, so a Desktop
        // function returning NoService must fill in `why`. BadText does not set it: the next
        // reminder is still tried.
        if (shown == DesktopResult::NoService) noService = why;
    }
}

int LocalNotifications::DeliverDue() {
    std::vector<LocalNotification> due = TakeDue();
    Show(due);
    // Counts the reminders taken, including those that only reached the log.
    return static_cast<int>(due.size());
}

void LocalNotifications::SetDesktop(Desktop desktop) { S().desktop = std::move(desktop); }

void LocalNotifications::SetAppName(const std::string& name) { S().appName = name; }
void LocalNotifications::SetStorePath(const std::string& path) { S().path = path; }
std::string LocalNotifications::StorePath() {
    return S().path.empty() ? paths::DataFolder() + "/notifications.json" : S().path;
}
void LocalNotifications::SetRecordOnly(bool on) { S().recordOnly = on; }
bool LocalNotifications::RecordOnly() { return S().recordOnly; }
const std::vector<LocalNotification>& LocalNotifications::recorded() { return S().recorded; }
void LocalNotifications::ClearRecorded() { S().recorded.clear(); }

}  // namespace sk
