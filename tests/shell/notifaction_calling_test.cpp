/*
 * Creates the reminder component twice, once on an empty profile and once over an older reminder,
 * and checks that exactly one notification is left pending, with its full content and a new due
 * time.
 */
#include "shell/notifaction_calling.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

class ReminderTest : public test::ShellTest {};

TEST_F(ReminderTest, EveryStartMovesTheOneReminderToTwelveHoursLater) {
    for (bool scheduledBefore : {false, true}) {
        SCOPED_TRACE(scheduledBefore);
        // Both the stored notifications and the profile are emptied, so the second round owes
        // nothing to the first.
        std::filesystem::remove(dir + "/notifications.json");
        store.DeleteAll();
        if (scheduledBefore) {
            PlayerProfile::SetInt("lntf", 1);
            LocalNotifications::Schedule({.id = 1, .title = "old", .text = "old"}, 1000);
        }
        GameObject::Create("reminder")->AddComponent<NotifactionCalling>();
        Step();
        EXPECT_TRUE(PlayerProfile::Has("lntf"));
        std::vector<LocalNotification> pending = LocalNotifications::Pending();
        ASSERT_EQ(pending.size(), 1u);
        const LocalNotification& n = pending[0];
        EXPECT_EQ(n.id, 1);
        // The clock is fixed, so the sum is exact: seconds times 1000, plus 12 * 3600 * 1000 =
        // 43,200,000 ms.
        EXPECT_EQ(n.dueUnixMs, Clock::UnixNow() * 1000 + 43'200'000);
        EXPECT_EQ(n.title, "Skirmora");
        EXPECT_EQ(n.text, "Hello, Have a Free Time To Enjoy The Game!");
        EXPECT_EQ(n.color.ToRGBA8(), 0xff4444ffu);
        EXPECT_TRUE(n.sound && n.vibrate && n.lights);
        EXPECT_EQ(n.largeIcon, "app_icon");
        EXPECT_EQ(n.channel, "default");
    }
}

}  // namespace
}  // namespace sk::shell
