/*
 * Checks the prize wheel first through its static functions, the draw and the text form of a
 * moment, and then on a built page. The page tests step the engine through whole spins: DoSpin
 * starts the turn, the wheel stops, the prize is paid, and later the buttons return. The free spin
 * depends on the profile's "spine" entry and the clock, so those tests move the clock and rebuild
 * the page to make a new visit.
 */
#include <array>
#include <cmath>

#include "menu/spin.h"
#include "platform/core/random.h"
#include "tests/menu/rewards_fixture.h"

namespace sk::menu::test {
namespace {

TEST(SpinPrizes, DrawsFollowTheWheelsOdds) {
    // A fixed seed makes the counts the same on each run.
    Random::SeedGlobal(11);
    constexpr int kSpins = 192 * 1000;
    std::array<int, Spin::kPrizes> counts{};
    for (int i = 0; i < kSpins; ++i) ++counts[static_cast<size_t>(Spin::DrawPrize())];
    // The weights add up to 192, so with 1000 spins per share prize 0 is expected 1000 times and
    // prize 1 28000 times.
    const int expected[Spin::kPrizes] = {1, 28, 28, 27, 27, 27, 27, 27};  // in 192
    for (int p = 0; p < Spin::kPrizes; ++p) {
        const double want = kSpins * expected[p] / 192.0;
        // The tolerance grows with the square root of the expected count: about 158 either way for
        // 1000, about 837 for 28000.
        EXPECT_NEAR(counts[static_cast<size_t>(p)], want, 5 * std::sqrt(want)) << "prize " << p;
    }
}

TEST(SpinPrizes, MomentTextRoundTripsAndRefusesDamage) {
    LocalDateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 14;
    t.hour = 9;
    t.minute = 5;
    t.second = 7;
    EXPECT_EQ(Spin::MomentText(t), "26031409050705");
    auto back = Spin::ParseMoment("26031409050705");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->day, 14);
    EXPECT_EQ(back->second, 7);
    // In order: empty, too short, a letter in the last place, month 13, and one digit too many.
    for (const char* bad : {"", "14", "2603140905070x", "26131409050705", "260314090507050"})
        EXPECT_FALSE(Spin::ParseMoment(bad)) << bad;
}

class SpinTest : public RewardsTest {
protected:
    // The step after building lets the page start up before a test reads positions or spins.
    Spin* Page() {
        GameObject* page = GameObject::Create("400.Ruletka");
        BuildSpinWheel(&page->transform());
        Step(1);
        return page->GetComponent<Spin>();
    }
    static float PlaneX() { return GameObject::Find("spinCostPlane")->transform().localPosition().x; }
    static float BlockerY() { return GameObject::Find("blockBottons")->transform().localPosition().y; }
};

TEST_F(SpinTest, ASpinTurnsLandsInThePaidSectorPaysAndGivesTheButtonsBack) {
    Spin* spin = Page();
    GameObject* wheel = GameObject::Find("spinCircle");
    const float home = PlaneX();
    int paid[Spin::kPrizes] = {};
    for (int round = 0; round < 40; ++round) {
        const int gold = PlayerProfile::GetInt("gold"), wood = PlayerProfile::GetInt("wood");
        const int scrolls = PlayerProfile::GetInt("scrollUpgrade");
        spin->DoSpin();
        Step(1);
        EXPECT_EQ(BlockerY(), 0) << "the other buttons are covered";
        EXPECT_GT(PlaneX(), home + 500) << "no second spin while it turns";
        // Measured over five steps of 0.02 s while the wheel is at full speed, before it starts to
        // settle.
        const float before = wheel->transform().localRotation();
        Step(5);
        EXPECT_NEAR(wheel->transform().localRotation() - before, 5 * 0.02f * Spin::kTurnSpeed, 1);
        StepSeconds(2.5f);
        ASSERT_GE(spin->prize, 0);
        // The sector is worked out from the final angle, so the picture must agree with the prize
        // paid.
        EXPECT_EQ(Spin::SectorOf(wheel->transform().localRotation()), spin->prize);
        ++paid[spin->prize];
        const Spin::Prize& prize = Spin::PrizeOf(spin->prize);
        // The balance was read before DoSpin, so this also requires that DoSpin itself takes no
        // gold.
        if (spin->prize == 7) { EXPECT_EQ(PlayerProfile::GetInt("gold"), gold + 4000); }
        if (spin->prize == 1) { EXPECT_EQ(PlayerProfile::GetInt("wood"), wood + 50); }
        if (spin->prize == 0) { EXPECT_EQ(PlayerProfile::GetInt("scrollUpgrade"), scrolls + 1); }
        EXPECT_TRUE(GameObject::Find("t_prize")) << prize.caption;
        EXPECT_TRUE(GameObject::Find("EffectSpin"));
        StepSeconds(2.6f);
        EXPECT_EQ(PlaneX(), home) << "the price shows again";
        EXPECT_EQ(BlockerY(), 999);
        EXPECT_FALSE(GameObject::Find("t_prize"));
        // Cleared so that the next round's check for a prize cannot pass on this round's value.
        spin->prize = -1;
    }
    int kinds = 0;
    for (int n : paid) kinds += n > 0;
    // Prize 0 comes up once in 192 draws on average, so 40 rounds cannot be expected to show all
    // eight kinds.
    EXPECT_GE(kinds, 5);
}

TEST_F(SpinTest, TheFreeSpinIsOfferedOnceItsMomentHasPassed) {
    // A first visit stores the moment; the free spin is not offered in that same moment.
    Page();
    EXPECT_EQ(PlayerProfile::GetString("spine"), Spin::MomentText(Clock::Now()));
    EXPECT_LT(PlaneX(), 100);
    // The old page must be gone before the next is built, since the helpers find objects by name.
    Object::Destroy(GameObject::Find("400.Ruletka"));
    Step(1);

    Clock::Advance(60);  // any later visit offers it
    Page();
    EXPECT_GT(PlaneX(), 9000);
    EXPECT_NEAR(GameObject::Find("b_freeSpin")->transform().position().x,
                GameObject::Find("spinButtons")->transform().position().x, 1e-3) << "in the price's place";
    Object::Destroy(GameObject::Find("400.Ruletka"));
    Step(1);

    // The menu's free-spin button stores today's day: spent until tomorrow.
    PlayerProfile::SetInt("spine", Clock::Now().day);
    // The entry now holds a bare day number instead of a moment's text, and the page has to
    // understand both.
    Page();
    EXPECT_LT(PlaneX(), 100);
    Object::Destroy(GameObject::Find("400.Ruletka"));
    Step(1);
    // A full day changes the day number, so the stored one no longer matches.
    Clock::Advance(24 * 3600);
    Page();
    EXPECT_GT(PlaneX(), 9000);
}

}  // namespace
}  // namespace sk::menu::test
