// Shows a notification on a Linux desktop through the freedesktop notification service
// (D-Bus "org.freedesktop.Notifications" on the session bus).
#pragma once
#include <string>

#include "platform/services/local_notification.h"

namespace sk {

// Whether the desktop's notification service took it. NoService: no session bus, no service, or
// no answer within kReplyTimeoutMs (a desktop whose service is gone or hung; the rest of a batch
// is not tried on it). BadText: this one only, its text is not UTF-8.
enum class DesktopResult { Shown, NoService, BadText };
constexpr int kReplyTimeoutMs = 1000;
DesktopResult ShowOnDesktop(const std::string& appName, const LocalNotification& n, std::string& why);

}  // namespace sk
