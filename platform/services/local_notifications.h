// The local-notification service: schedule a reminder by id after a delay, cancel it by id, and
// show the ones that fall due. Scheduled reminders live in a NotificationStore
// ("<data folder>/notifications.json" unless told otherwise), so they outlast the process; the
// desktop shows them through ShowOnDesktop, and when no notification service answers the
// reminder goes to the log instead. Times come from Clock, so tests can move them.
//
// Record-only (the default, and what headless runs and tests use) never touches the desktop:
// what would be shown is kept in `recorded()` and logged.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/desktop_notifier.h"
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
    // DeliverDue in two steps, so that the showing can run off the main thread: TakeDue removes
    // the due ones from the store (saved before anything is shown: a crash may lose one, nothing
    // is shown twice) and Show shows them: on the desktop until it has no service, the rest to
    // the log at once; with `stop` set, the rest to the log too. Record-only, into recorded().
    static std::vector<LocalNotification> TakeDue();
    static void Show(const std::vector<LocalNotification>& due, const std::atomic<bool>* stop = nullptr);

    // What puts one on the desktop (ShowOnDesktop unless set; nullptr restores it). Called from
    // the delivery's thread.
    using Desktop = std::function<DesktopResult(const std::string& appName, const LocalNotification&, std::string& why)>;
    static void SetDesktop(Desktop desktop);

    static void SetAppName(const std::string& name);  // who the desktop says it is from
    static void SetStorePath(const std::string& path); // "" goes back to the data folder's file
    static std::string StorePath();

    static void SetRecordOnly(bool on);
    static bool RecordOnly();
    static const std::vector<LocalNotification>& recorded();
    static void ClearRecorded();
};

}  // namespace sk
