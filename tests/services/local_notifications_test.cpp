// The reminder store: scheduling, cancelling and moving reminders, showing the due ones once,
// and a damaged store file.
#include "platform/services/local_notifications.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/notification_delivery.h"
#include "platform/services/clock.h"

namespace sk {
namespace {

// LocalNotifications is used through static calls, so its settings outlast a test. SetUp gives
// each test its own store file, a fixed clock and a sink that collects log lines, and TearDown
// resets them by hand.
class Reminders : public ::testing::Test {
protected:
    // In seconds, while due times are in milliseconds, hence the factor of 1000 in the tests.
    static constexpr int64_t kNow = 1714564800;
    void SetUp() override {
        char tmpl[] = "/tmp/sk-notify-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/notifications.json";
        LocalNotifications::SetStorePath(path);
        // Due reminders then end up in recorded() and no desktop is asked. FakeDesktop::Install
        // turns this off again.
        LocalNotifications::SetRecordOnly(true);
        LocalNotifications::ClearRecorded();
        Clock::Fix(kNow);
        // Appends without a lock, so a test in which another thread logs has to install a sink of
        // its own.
        log::SetSink([this](LogLevel, const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override {
        log::SetSink(nullptr);
        // The installed function points at a FakeDesktop local to the test body, which is already
        // gone by now, so it must not stay installed.
        LocalNotifications::SetDesktop(nullptr);
        LocalNotifications::SetRecordOnly(true);
        Clock::Release();
        LocalNotifications::SetStorePath("");
        std::filesystem::remove_all(dir);
    }
    static LocalNotification Note(int id, const char* title) { return {.id = id, .title = title, .text = "text"}; }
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
    EXPECT_EQ(LocalNotifications::Pending()[0].dueUnixMs, kNow * 1000 + 60'000);

    // Scheduling id 1 again replaces it and moves it to the new delay.
    Clock::Advance(30);
    LocalNotifications::Schedule(Note(1, "moved"), 60'000);
    std::vector<LocalNotification> pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 2u);
    // The replaced entry goes to the end, not into order of due time: it is due 90 seconds after
    // kNow, yet it stands behind id 2, which is due after 120.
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
    // Delivering removes a reminder from the store, so a second call at the same moment finds
    // nothing.
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    ASSERT_EQ(LocalNotifications::recorded().size(), 1u);
    EXPECT_EQ(LocalNotifications::recorded()[0].title, "soon");
    EXPECT_EQ(PendingIds(), std::vector<int>{2});
}

TEST_F(Reminders, TheRunningGameShowsDueOnesAMinuteIn) {
    Engine engine;
    engine.GetSystem<NotificationDelivery>();
    LocalNotifications::Schedule(Note(1, "due"), 0);
    // The clock is fixed, so the reminder is due from the start and the minute is counted in
    // frames: 59 * 60 frames make 59 seconds, and the two seconds run below cross the mark.
    engine.Run(59 * 60, 1.0f / 60);
    EXPECT_TRUE(LocalNotifications::recorded().empty());  // the start itself may still move it
    engine.Run(2 * 60, 1.0f / 60);
    EXPECT_EQ(LocalNotifications::recorded().size(), 1u);
}

// A desktop stand-in: counts its calls and answers as told, after `hold` is released when one is given.
struct FakeDesktop {
    std::function<DesktopResult(int id)> answer;
    // A default-constructed future is not valid, and the desktop then answers without waiting.
    std::shared_future<void> hold;
    // Atomic, as is the flag below, because the delivery thread writes them while the test thread
    // reads.
    std::atomic<int> calls{0};
    std::atomic<bool> waiting{false};
    void Install() {
        LocalNotifications::SetRecordOnly(false);
        // Captures this, so the object must outlive every delivery that may still call it.
        LocalNotifications::SetDesktop([this](const std::string&, const LocalNotification& n, std::string& why) {
            ++calls;
            if (hold.valid()) {
                waiting = true;
                hold.wait_for(std::chrono::seconds(10));  // a cap, so that a fault fails instead of hanging
                waiting = false;
            }
            why = "no answer";
            return answer(n.id);
        });
    }
};

// How often each reminder id 1..count appears in the log lines that deliver it.
std::vector<int> TimesLogged(const std::vector<std::string>& lines, int count) {
    // One slot more than needed, so an id can be used as the index; slot 0 is cut off on return.
    // The space or colon matched after the number keeps id 1 from also counting the lines of 10 to
    // 19.
    std::vector<int> times(static_cast<size_t>(count) + 1);
    for (const std::string& l : lines)
        for (int id = 1; id <= count; ++id)
            if (l.rfind("notification " + std::to_string(id) + " ", 0) == 0 || l.rfind("notification " + std::to_string(id) + ":", 0) == 0)
                ++times[static_cast<size_t>(id)];
    return std::vector<int>(times.begin() + 1, times.end());
}

// --deliver-notifications with twenty due: a desktop that does not answer is asked once and the
// rest go to the log; one reminder the desktop refuses does not stop the others being shown.
TEST_F(Reminders, ADesktopWithoutServiceIsAskedOncePerBatch) {
    struct Case {
        const char* name;
        std::function<DesktopResult(int)> answer;
        int calls;
        size_t shown;
    } cases[] = {
        {"silent", [](int) { return DesktopResult::NoService; }, 1, 0},
        {"one bad text", [](int id) { return id == 1 ? DesktopResult::BadText : DesktopResult::Shown; }, 20, 19},
    };
    // Each case must leave the store empty, since the next one schedules the same twenty ids
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        FakeDesktop desktop{.answer = c.answer, .hold = {}};
        desktop.Install();
        for (int id = 1; id <= 20; ++id) LocalNotifications::Schedule(Note(id, "due"), 0);
        // The result counts reminders that went to the log as well as those shown, so it is 20
        // even when the desktop shows none.
        EXPECT_EQ(LocalNotifications::DeliverDue(), 20);
        EXPECT_EQ(desktop.calls, c.calls);
        EXPECT_EQ(TimesLogged(lines, 20), std::vector<int>(20, 1)) << "each delivered once";
        // Tells the two ways of delivery apart: 0 lines for the silent desktop, 19 when one text
        // of twenty is refused.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find(" shown: ") != std::string::npos; }), c.shown);
        EXPECT_TRUE(LocalNotifications::Pending().empty());
        EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    }
}

// The running game: a desktop that hangs is asked from the delivery's own thread, so frames go
// on while it waits; once it gives up, every due reminder has been delivered once.
TEST_F(Reminders, AHungDesktopCostsTheRunningGameNoFrame) {
    std::mutex mu;
    std::vector<std::string> safeLines;
    // The delivery thread logs too, so this sink takes a lock where the fixture's does not.
    log::SetSink([&](LogLevel, const std::string& l) {
        std::lock_guard<std::mutex> lock(mu);
        safeLines.push_back(l);
    });
    std::promise<void> release;
    FakeDesktop desktop{.answer = [](int) { return DesktopResult::NoService; }, .hold = release.get_future().share()};
    desktop.Install();
    {
        // Lives in an inner block so that the engine is gone before the desktop, the lines and the
        // mutex that its delivery uses.
        Engine engine;
        auto& delivery = engine.GetSystem<NotificationDelivery>();
        for (int id = 1; id <= 5; ++id) LocalNotifications::Schedule(Note(id, "due"), 0);
        engine.Run(61 * 60, 1.0f / 60);
        EXPECT_TRUE(delivery.delivering());
        // The worker may not have reached the desktop yet. This gives it about five seconds, with
        // frames running all the while.
        for (int i = 0; i < 5000 && !desktop.waiting; ++i) {
            engine.Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine.Run(60, 1.0f / 60);
        // Had a frame waited for the desktop, the call would have run into its ten-second cap and
        // the flag would be false again.
        EXPECT_TRUE(desktop.waiting) << "the frames went on while the desktop was asked";
        release.set_value();
        // No frames run here, so delivering() has to turn false by the worker's own progress.
        for (int i = 0; i < 500 && delivery.delivering(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(delivery.delivering());
    }
    // Five reminders but one call: after NoService the remaining four go straight to the log.
    EXPECT_EQ(desktop.calls, 1);
    std::lock_guard<std::mutex> lock(mu);
    EXPECT_EQ(TimesLogged(safeLines, 5), std::vector<int>(5, 1));
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

TEST_F(Reminders, TheStoreOutlivesTheProcessWithEveryField) {
    LocalNotification n{.id = 1, .title = "Skirmora", .text = "Hello", .color = Color::Bytes(255, 68, 68, 255),
                        .sound = false, .vibrate = true, .lights = true, .largeIcon = "app_icon", .channel = "news"};
    LocalNotifications::Schedule(n, 1000);
    std::vector<LocalNotification> back = LocalNotifications::Pending();  // read from the file
    ASSERT_EQ(back.size(), 1u);
    // Schedule works out the due time from the delay, so the expected copy needs it filled in by
    // hand.
    n.dueUnixMs = kNow * 1000 + 1000;
    // Compared as 8-bit channels, so a small float difference after the trip through the file does
    // not count.
    EXPECT_EQ(back[0].color.ToRGBA8(), n.color.ToRGBA8());
    back[0].color = n.color;
    EXPECT_EQ(std::tie(back[0].id, back[0].title, back[0].text, back[0].sound, back[0].vibrate, back[0].lights,
                       back[0].largeIcon, back[0].channel, back[0].dueUnixMs),
              std::tie(n.id, n.title, n.text, n.sound, n.vibrate, n.lights, n.largeIcon, n.channel, n.dueUnixMs));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(Reminders, ADamagedFileIsSetAsideAndABadEntryDropped) {
    // In turn: text that is not JSON, an array at the top level, a list that is a number, and
    // valid JSON that is nested deeply and has no list.
    for (const char* text : {"{not json", "[1, 2]", "{\"notifications\": 3}", "{\"a\":[[[[[[[[[[1]]]]]]]]]]}"}) {
        SCOPED_TRACE(text);
        // Removes the copy set aside in the previous round, so the one read below must come from
        // this round.
        std::filesystem::remove(path + ".damaged");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Pending reads it.
        std::ofstream(path) << text;
        EXPECT_TRUE(LocalNotifications::Pending().empty());
        EXPECT_EQ(Read(path + ".damaged"), text);  // kept for whoever wants to look
        // The damaged file has been moved away, so scheduling starts a new store and works as
        // usual.
        LocalNotifications::Schedule(Note(1, "fresh"), 1000);
        EXPECT_EQ(PendingIds(), std::vector<int>{1});
    }

    // The store still holds id 1 from the last round, so this becomes the second entry.
    LocalNotifications::Schedule(Note(2, "kept"), 1000);
    std::string good = Read(path);
    std::string bad = good;
    // The 7 covers the word with its two quotes. The result is still valid JSON, so the fault lies
    // in one entry and the file as a whole is not set aside.
    bad.replace(bad.find("\"fresh\""), 7, "42");  // the first entry's title is no longer text
    std::ofstream(path) << bad;
    EXPECT_EQ(PendingIds(), std::vector<int>{2});
}

TEST_F(Reminders, SomethingUnreadableInThePlaceOfTheFileIsLeftAlone) {
    // A folder can be neither read nor overwritten as a file, so the reminder below cannot be
    // stored.
    std::filesystem::create_directory(path);
    LocalNotifications::Schedule(Note(1, "lost"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Nothing was kept in memory either: a reminder that could not be stored is not delivered.
    EXPECT_EQ(LocalNotifications::DeliverDue(), 0);
    EXPECT_TRUE(LocalNotifications::recorded().empty());
}

}  // namespace
}  // namespace sk
