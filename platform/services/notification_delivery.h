// Shows reminders that fall due while the game runs: once a minute of real time it takes the due
// ones from LocalNotifications. The first look is a minute in, so a reminder that fell due while
// the game was closed is left for the game's own start to cancel or move.
//
// The desktop is asked from a thread of its own: a notification service that is slow or hung
// costs no frame. A batch still out when the next minute comes leaves the due ones for later.
#pragma once
#include <atomic>
#include <thread>

#include "platform/scene/system.h"

namespace sk {

class NotificationDelivery final : public System {
public:
    static constexpr float kEverySeconds = 60;
    void BeginFrame() override;
    // Waits for a batch still out: at most one desktop answer (the rest go to the log).
    ~NotificationDelivery() override;

    bool delivering() const { return busy_; }  // a batch is being shown

private:
    float untilNext_ = kEverySeconds;
    std::thread worker_;
    std::atomic<bool> busy_{false}, stop_{false};
};

}  // namespace sk
