// Shows reminders that fall due while the game runs: once a minute of real time it asks
// LocalNotifications for the due ones. The first look is a minute in, so a reminder that fell
// due while the game was closed is left for the game's own start to cancel or move.
#pragma once
#include "platform/scene/system.h"

namespace sk {

class NotificationDelivery final : public System {
public:
    static constexpr float kEverySeconds = 60;
    void BeginFrame() override;

private:
    float untilNext_ = kEverySeconds;
};

}  // namespace sk
