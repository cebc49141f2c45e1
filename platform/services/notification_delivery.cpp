/*
 * Counts unscaled frame time down and restarts the full interval before each delivery, so one long
 * frame causes a single delivery.
 */
#include "platform/services/notification_delivery.h"

#include "platform/scene/engine.h"
#include "platform/services/local_notifications.h"

namespace sk {

void NotificationDelivery::BeginFrame() {
    untilNext_ -= Engine::Current().unscaledDelta();
    if (untilNext_ > 0) return;
    untilNext_ = kEverySeconds;
    LocalNotifications::DeliverDue();
}

}  // namespace sk
