// One reminder the game asks the device to show later, as a phone's local-notification service
// takes it. A desktop shows the title, text and icon; colour, vibration and light are kept for
// the record but have no desktop counterpart.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/color.h"

namespace sk {

struct LocalNotification {
    int id = 0;                        // a later one with the same id replaces it
    std::string title{}, text{};
    Color color = Color::White();      // accent colour
    bool sound = true, vibrate = false, lights = false;
    std::string largeIcon{};           // icon name, "" for none
    std::string channel = "default";   // the group the player can silence on a phone
    int64_t dueUnixMs = 0;             // when it is shown, milliseconds since 1970 UTC
};

}  // namespace sk
