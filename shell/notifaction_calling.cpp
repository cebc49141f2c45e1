/*
 * Moves the single reminder forward at every start. A start at 9:00 sets it for 21:00; another at
 * 15:00 cancels that one and sets 3:00 the next morning.
 */
#include "shell/notifaction_calling.h"

#include "platform/services/local_notifications.h"
#include "profile/player_profile.h"

namespace sk::shell {

void NotifactionCalling::Start() {
    // Both branches go on to schedule; the first start only stores the mark, as there is nothing
    // to cancel yet. Cancel and Schedule must use the same id, or old reminders would pile up.
    if (PlayerProfile::Has("lntf")) LocalNotifications::Cancel(kReminderId);
    else PlayerProfile::SetInt("lntf", 1);
    LocalNotifications::Schedule({.id = kReminderId,
                                  .title = "Skirmora",
                                  .text = "Hello, Have a Free Time To Enjoy The Game!",
                                  .color = Color::Bytes(255, 68, 68, 255),
                                  .sound = true,
                                  .vibrate = true,
                                  .lights = true,
                                  .largeIcon = "app_icon",
                                  .channel = "default"},
                                 kReminderDelayMs);
}

}  // namespace sk::shell
