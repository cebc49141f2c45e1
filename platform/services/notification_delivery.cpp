#include "platform/services/notification_delivery.h"

#include "platform/scene/engine.h"
#include "platform/services/local_notifications.h"

namespace sk {

void NotificationDelivery::BeginFrame() {
    untilNext_ -= Engine::Current().unscaledDelta();
    if (untilNext_ > 0) return;
    untilNext_ = kEverySeconds;
    if (busy_) return;
    if (worker_.joinable()) worker_.join();  // done: returns at once
    // Record-only never reaches the desktop, and tests read what it kept on this thread.
    if (LocalNotifications::RecordOnly()) {
        LocalNotifications::DeliverDue();
        return;
    }
    std::vector<LocalNotification> due = LocalNotifications::TakeDue();
    if (due.empty()) return;
    busy_ = true;
    worker_ = std::thread([this, due = std::move(due)] {
        LocalNotifications::Show(due, &stop_);
        busy_ = false;
    });
}

NotificationDelivery::~NotificationDelivery() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

}  // namespace sk
