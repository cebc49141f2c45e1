// The reminder store: scheduling, cancelling and moving reminders, showing the due ones once,
// and a damaged store file.
#include "platform/services/local_notifications.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/notification_delivery.h"
#include "platform/services/clock.h"

namespace sk {
namespace {

// Gives each test its own store file, a fixed clock and a captured log. In record-only mode the
// reminders shown can be read from recorded(), which is how the tests see what was delivered.
class Reminders : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1714564800;
    void SetUp() override {
        char tmpl[] = "/tmp/sk-notify-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/notifications.json";
        LocalNotifications::SetStorePath(path);
        LocalNotifications::SetRecordOnly(true);
        // The recorded list is static, so entries from an earlier test would otherwise be counted
        // in this one.
        LocalNotifications::ClearRecorded();
        Clock::Fix(kNow);
        log::SetSink([this](LogLevel, const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        log::SetSink(nullptr);
        Clock::Release();
        LocalNotifications::SetStorePath("");
        std::filesystem::remove_all(dir);
    }
    static LocalNotification Note(int id, const char* title) { return {.id = id, .title = title, .text = "text"}; }
    // Keeps the order in which the store returns the reminders, since the tests compare that order
    // too.
    std::vector<int> PendingIds() {
        std::vector<int> ids;
        for (auto& n : LocalNotifications::Pending()) ids.push_back(n.id);
        return ids;
    }
    std::string Read(const std::string& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir, path;
    std::vector<std::string> lines;
};

TEST_F(Reminders, ScheduleCancelAndMove) {
    LocalNotifications::Schedule(Note(1, "first"), 60'000);
    LocalNotifications::Schedule(Note(2, "second"), 120'000);
    EXPECT_EQ(PendingIds(), (std::vector<int>{1, 2}));
    // Due times are absolute Unix milliseconds: the fixed clock's seconds times 1000, plus the
    // delay.
    EXPECT_EQ(LocalNotifications::Pending()[0].dueUnixMs, kNow * 1000 + 60'000);

    // Scheduling id 1 again replaces it and moves it to the new delay.
    Clock::Advance(30);
    LocalNotifications::Schedule(Note(1, "moved"), 60'000);
    std::vector<LocalNotification> pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 2u);
    // The replaced reminder moves to the end of the list even though it is due first: it is due 90
    // seconds after the start and "second" after 120. The list follows scheduling order, not due
    // time.
    EXPECT_EQ(pending[1].title, "moved");
    EXPECT_EQ(pending[1].dueUnixMs, (kNow + 30) * 1000 + 60'000);

    LocalNotifications::Cancel(2);
    LocalNotifications::Cancel(7);  // none such: nothing happens
    EXPECT_EQ(PendingIds(), std::vector<int>{1});
}

TEST_F(Reminders, DueOnesAreShownOnceAndTheRestWait) {
    LocalNotifications::Schedule(Note(1, "soon"), 60'000);
    LocalNotifications::Schedule(Note(2, "later"), 3'600'000);
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    Clock::Advance(60);  // exactly due
    EXPECT_EQ(LocalNotifications::DeliverDue(), 1);
    // Delivery takes a reminder out of the store, so a second call at the same moment finds
    // nothing to show.
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    ASSERT_EQ(LocalNotifications::recorded().size(), 1u);
    EXPECT_EQ(LocalNotifications::recorded()[0].title, "soon");
    EXPECT_EQ(PendingIds(), std::vector<int>{2});
}

TEST_F(Reminders, TheRunningGameShowsDueOnesAMinuteIn) {
    Engine engine;
    engine.GetSystem<NotificationDelivery>();
    // With a delay of 0 the reminder is due at once, so only the delivery system's own wait can
    // hold it back.
    LocalNotifications::Schedule(Note(1, "due"), 0);
    // 59 * 60 frames of 1/60 second make 59 seconds, and the next run brings the total to 61. The
    // fixed clock stands still meanwhile, so the wait is measured in engine time.
    engine.Run(59 * 60, 1.0f / 60);
    EXPECT_TRUE(LocalNotifications::recorded().empty());  // the start itself may still move it
    engine.Run(2 * 60, 1.0f / 60);
    EXPECT_EQ(LocalNotifications::recorded().size(), 1u);
}

TEST_F(Reminders, TheStoreOutlivesTheProcessWithEveryField) {
    LocalNotification n{.id = 1, .title = "Skirmora", .text = "Hello", .color = Color::Bytes(255, 68, 68, 255),
                        .sound = false, .vibrate = true, .lights = true, .largeIcon = "app_icon", .channel = "news"};
    LocalNotifications::Schedule(n, 1000);
    std::vector<LocalNotification> back = LocalNotifications::Pending();  // read from the file
    ASSERT_EQ(back.size(), 1u);
    // The expected due time is filled in by hand, since the store derives it from the clock and
    // the delay.
    n.dueUnixMs = kNow * 1000 + 1000;
    // Colours are compared as packed 8-bit channels, so small float differences do not matter.
    EXPECT_EQ(back[0].color.ToRGBA8(), n.color.ToRGBA8());
    back[0].color = n.color;
    EXPECT_EQ(std::tie(back[0].id, back[0].title, back[0].text, back[0].sound, back[0].vibrate, back[0].lights,
                       back[0].largeIcon, back[0].channel, back[0].dueUnixMs),
              std::tie(n.id, n.title, n.text, n.sound, n.vibrate, n.lights, n.largeIcon, n.channel, n.dueUnixMs));
    // No temporary file may remain beside the store after a save.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(Reminders, ADamagedFileIsSetAsideAndABadEntryDropped) {
    // Broken syntax, a root that is not an object, a "notifications" value that is not a list, and
    // deeply nested arrays are all treated as damage.
    for (const char* text : {"{not json", "[1, 2]", "{\"notifications\": 3}", "{\"a\":[[[[[[[[[[1]]]]]]]]]]}"}) {
        SCOPED_TRACE(text);
        // Removes the copy from the previous round, so the check below proves that this round made
        // its own.
        std::filesystem::remove(path + ".damaged");
        std::ofstream(path) << text;
        // Merely reading the store sets the damaged file aside, and the next Schedule starts a new
        // one.
        EXPECT_TRUE(LocalNotifications::Pending().empty());
        EXPECT_EQ(Read(path + ".damaged"), text);  // kept for whoever wants to look
        LocalNotifications::Schedule(Note(1, "fresh"), 1000);
        EXPECT_EQ(PendingIds(), std::vector<int>{1});
    }

    LocalNotifications::Schedule(Note(2, "kept"), 1000);
    std::string good = Read(path);
    std::string bad = good;
    // The seven characters replaced include both quotes, so the file stays valid JSON and just one
    // entry has a wrong type. That entry is dropped and its neighbour survives.
    bad.replace(bad.find("\"fresh\""), 7, "42");  // the first entry's title is no longer text
    std::ofstream(path) << bad;
    EXPECT_EQ(PendingIds(), std::vector<int>{2});
}

TEST_F(Reminders, SomethingUnreadableInThePlaceOfTheFileIsLeftAlone) {
    // A directory at the store's path can be neither read nor written as a file. The reminder is
    // lost, though already due, but the directory is not moved or deleted.
    std::filesystem::create_directory(path);
    LocalNotifications::Schedule(Note(1, "lost"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    EXPECT_TRUE(LocalNotifications::recorded().empty());
}

}  // namespace
}  // namespace sk
