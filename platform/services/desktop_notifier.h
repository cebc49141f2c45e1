// Shows a notification on a Linux desktop through the freedesktop notification service
// (D-Bus "org.freedesktop.Notifications" on the session bus).
#pragma once
#include <string>

#include "platform/services/local_notification.h"

namespace sk {

// True once the desktop's notification service took it; false with the reason in `why` when
// there is no session bus, no notification service or the text is not UTF-8. Waits at most
// two seconds for the answer.
bool ShowOnDesktop(const std::string& appName, const LocalNotification& n, std::string& why);

}  // namespace sk
