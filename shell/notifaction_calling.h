// The reminder: every start moves notification 1 to twelve hours after the latest start, so a
// player who has not played for half a day is invited back. "lntf" marks that one was
// scheduled before (and so must be cancelled first).
#pragma once
#include <cstdint>

#include "platform/scene/component.h"

namespace sk::shell {

class NotifactionCalling final : public Component {
public:
    static constexpr int kReminderId = 1;
    static constexpr int64_t kReminderDelayMs = 43'200'000;  // 12 hours

private:
    void Start() override;
};

}  // namespace sk::shell
