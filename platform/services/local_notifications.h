// The local-notification service: schedule a reminder by id after a delay, cancel it by id, and
// show the ones that fall due. Scheduled reminders live in a NotificationStore
// ("<data folder>/notifications.json" unless told otherwise), so they outlast the process; the
// desktop shows them through ShowOnDesktop, and when no notification service answers the
// reminder goes to the log instead. Times come from Clock, so tests can move them.
//
// Record-only (the default, and what headless runs and tests use) never touches the desktop:
// what would be shown is kept in `recorded()` and logged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/local_notification.h"

namespace sk {

class LocalNotifications {
public:
    // Replaces a pending notification of the same id; `n.dueUnixMs` is set from the delay.
    static void Schedule(LocalNotification n, int64_t delayMs);
    static void Cancel(int id);
    static std::vector<LocalNotification> Pending();
    // Shows every pending notification that is due now, each once; returns how many.
    static int DeliverDue();

    static void SetAppName(const std::string& name);  // who the desktop says it is from
    static void SetStorePath(const std::string& path); // "" goes back to the data folder's file
    static std::string StorePath();

    static void SetRecordOnly(bool on);
    static const std::vector<LocalNotification>& recorded();
    static void ClearRecorded();
};

}  // namespace sk
