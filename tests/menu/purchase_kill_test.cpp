// The economy pages' purchases under a crashing machine: each pressed through the real main
// menu, killed at every disk write of the press; the profile must be the one before the press
// or the one after it, never a price without its goods or goods without their price.
#include "profile/first_start.h"
#include "tests/menu/purchase_fixture.h"
#include "tests/support/kill_sweep.h"

using sk::test::KillSweepResult;
using sk::test::SweepKills;

namespace sk::menu::test {
namespace {

class PurchaseKills : public PurchaseTest {
protected:
    // Every run starts at the same moment: the menu stores times (the free spin's), and a run in
    // another second would differ from the reference runs in them.
    void SetUp() override {
        Clock::FixLocal(2026, 3, 14);
        PurchaseTest::SetUp();
    }
    void TearDown() override {
        PurchaseTest::TearDown();
        Clock::Release();
    }
    // A closed profile file of a player who has been through the first start and today's
    // rewards, with plenty of every currency, material, rune and scroll.
    std::string Rich() {
        const std::string file = dir.path() + "/start.db";
        auto opened = KeyValueStore::Open(file);
        PlayerProfile::Use(&opened.store);
        RunFirstStart();
        PlayerProfile::SetString("StoryLevel", "5");
        for (const char* key : {"dailyRew5", "weekDay4"}) PlayerProfile::SetInt(key, Clock::Now().day);
        for (const char* key : {"gold", "gem", "wood", "iron", "rock", "powder", "lava", "diamond", "starRune",
                                "scrollUpgrade"})
            PlayerProfile::SetInt(key, 100000);
        PlayerProfile::Use(store.get());
        return file;
    }
    sk::test::SweepFolder dir{"sk-purchase-kills"};
};

TEST_F(PurchaseKills, EveryPurchaseLandsWholeOrNotAtAll) {
    const std::string start = Rich();
    int points = 0, between = 0;
    for (Buy b : kEveryPurchase) {
        KillSweepResult r = SweepKills(
            start, dir.path() + "/profile.db", [&](KeyValueStore&) { Press(b); },
            [&](KeyValueStore&) {
                Open();
                Reach(b);
            });
        std::string problems;
        for (const std::string& p : r.problems) problems += p + "\n";
        EXPECT_GT(r.killPoints, 3) << NameOf(b);
        EXPECT_NE(r.stateAfter, r.stateBefore) << NameOf(b) << ": the press bought nothing";
        EXPECT_GT(r.before, 0) << NameOf(b);
        EXPECT_EQ(r.between + r.crashed + r.unreadable, 0) << NameOf(b) << "\n" << problems;
        std::printf("[ kills    ] %s\n", sk::test::Figures(NameOf(b), r).c_str());
        points += r.killPoints;
        between += r.between;
    }
    std::printf("[ kills    ] all purchases: %d kill points, %d between\n", points, between);
}

}  // namespace
}  // namespace sk::menu::test
