/*
 * Plays the menu's reward screens over simulated days and checks what they pay, what they store in
 * the profile and when they stay away. A test sets the date, builds a screen, steps the engine so
 * the screen can settle or remove itself, then presses a button and reads the profile and the
 * scene. The in-memory profile lives for one whole test, so one visit's stored days decide what
 * the next visit finds. Objects are looked up by name, so a screen or chest that is done with is
 * destroyed and a frame stepped before the next lookup.
 */
#include <string>
#include <vector>

#include "arena/chest_anim_open.h"
#include "arena/tapped_button.h"
#include "platform/physics/box_collider.h"
#include "menu/daily_reward_on_button.h"
#include "menu/weekly_reward.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "tests/menu/rewards_fixture.h"

namespace sk::menu::test {
namespace {

// One opening of the menu: the date it happens on, and whether the reward must come up and pay.
struct Visit {
    int year, month, day;
    bool pays;
};

// The profile remembers a day number without its month. After the payment on 15 March, the visit
// on 15 April finds the same 15 and gets nothing, while 16 April differs and pays.
TEST_F(RewardsTest, TheDailyRewardPaysOncePerDayOfTheMonth) {
    const Visit visits[] = {
        {2026, 3, 14, true}, {2026, 3, 14, false},  // the second visit of a day
        {2026, 3, 15, true},                        // the next day
        {2026, 4, 15, false},                       // the same day number a month later
        {2026, 4, 16, true},
    };
    // Balance left by the previous visit, so each visit is judged by its own gain rather than by
    // the running total.
    int gold = 0;
    for (const Visit& v : visits) {
        Today(v.year, v.month, v.day);
        BuildDailyRewardPanel(nullptr);
        Step(2);
        const int now = PlayerProfile::GetInt("gold");
        EXPECT_EQ(now > gold, v.pays) << v.month << "/" << v.day;
        EXPECT_EQ(GameObject::Find("DailyReward") != nullptr, v.pays) << v.month << "/" << v.day;
        if (v.pays) {
            EXPECT_GE(now - gold, 4000);
            EXPECT_EQ(GameObject::Find("DailyReward")->transform().position(), Vec2{});  // in view
            // The panel has to be gone before the next visit, or the lookup by name would find
            // this one and an unpaid visit would look paid.
            Object::Destroy(GameObject::Find("DailyReward"));
            Step(1);
        }
        gold = now;
    }
    EXPECT_EQ(PlayerProfile::GetInt("dailyRew5"), 16);
}

// Opens the calendar on a new day; returns the panel, or null when it did not come up.
Ref<weeklyReward> Calendar(int date) {
    // Only the date within one month varies. The returned reference is worth testing only after a
    // step, since a calendar that is not due is gone by then.
    Clock::FixLocal(2026, 1, date);
    return BuildRewardCalendar(nullptr)->GetComponent<weeklyReward>();
}

TEST_F(RewardsTest, TheCalendarRunsTenVisitDaysThenStartsAgainWithWeaponChestsOnDaysFiveAndTen) {
    std::vector<int> shown;
    // Twelve dates cover one full round of ten days and the start of the next: date 10 shows day
    // 10, date 11 shows day 1 and date 12 shows day 2.
    for (int date = 1; date <= 12; ++date) {
        Ref<weeklyReward> calendar = Calendar(date);
        Step(1);
        ASSERT_TRUE(calendar) << date;
        const int day = calendar->day;
        shown.push_back(day);
        // The stored count is that of the last claimed day. On date 1 nothing is stored, so it
        // reads 0; on date 11 it still reads 10, and only the claim turns it to 1.
        EXPECT_EQ(PlayerProfile::GetInt("dayNum2"), day == 1 ? (date == 1 ? 0 : 10) : day - 1) << "shown, not yet used";
        const int itemsBefore = PlayerProfile::GetInt("lastItem");
        const int goldBefore = PlayerProfile::GetInt("gold");
        Tap(GameObject::Find("b_getRewards"));
        EXPECT_FALSE(GameObject::Find("WeekReward")) << "claiming closes the calendar";
        EXPECT_EQ(PlayerProfile::GetInt("dayNum2"), day) << "the claim uses the day up";
        if (day == 5 || day == 10) {
            GameObject* chest = Chest();
            ASSERT_TRUE(chest) << date;
            // The chest type carries the calendar day as a negative number: -105 on day 5 and -110
            // on day 10.
            EXPECT_EQ(chest->GetComponent<arena::ChestAnimOpen>()->chestType, -100 - day);
            // 1.7 seconds are 85 frames of 0.02 s, run before the won weapon is read from the
            // chest.
            StepSeconds(1.7f);
            const int won = chest->GetComponent<arena::ChestAnimOpen>()->wonTemplate;
            EXPECT_GE(won, 15);
            // Both days draw from template 15 upwards, but day 10 reaches further, to 24 instead
            // of 20.
            EXPECT_LE(won, day == 5 ? 20 : 24);
            EXPECT_EQ(PlayerProfile::GetInt("lastItem"), itemsBefore + 1);
            EXPECT_EQ(PlayerProfile::GetInt("HaveNewWeap"), 0) << "only the battle's chests mark the inventory";
            Object::Destroy(chest);
        } else {
            GameObject* panel = GameObject::Find("dayReward");
            ASSERT_TRUE(panel) << date;
            EXPECT_GT(PlayerProfile::GetInt("gold"), goldBefore);
            Object::Destroy(panel);
        }
        Step(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));

    // A second visit on the same day: no calendar, the day stays.
    Ref<weeklyReward> again = Calendar(12);
    Step(2);
    EXPECT_FALSE(again);
    EXPECT_EQ(PlayerProfile::GetInt("dayNum2"), 2);
}

TEST_F(RewardsTest, ACalendarLeftUnclaimedComesBackWithTheSameDay) {
    // Two days used and the last claim on the 19th, so a visit on the 20th must show day 3.
    PlayerProfile::SetInt("dayNum2", 2);
    PlayerProfile::SetInt("weekDay4", 19);
    for (int visit = 0; visit < 2; ++visit) {  // the game quit with the calendar up
        Ref<weeklyReward> calendar = Calendar(20);
        Step(1);
        ASSERT_TRUE(calendar) << visit;
        EXPECT_EQ(calendar->day, 3);
        EXPECT_EQ(PlayerProfile::GetInt("dayNum2"), 2);
        EXPECT_EQ(PlayerProfile::GetInt("weekDay4"), 19);
        // Destroying the panel without a claim must leave both keys alone; the claim further down
        // moves them to 3 and 20 together.
        Object::Destroy(calendar->gameObject());
        Step(1);
    }
    Calendar(20);
    Step(1);
    Tap(GameObject::Find("b_getRewards"));
    EXPECT_EQ(PlayerProfile::GetInt("dayNum2"), 3);
    EXPECT_EQ(PlayerProfile::GetInt("weekDay4"), 20);
    Object::Destroy(GameObject::Find("dayReward"));
    Step(1);
    Ref<weeklyReward> again = Calendar(20);
    Step(1);
    EXPECT_FALSE(again) << "claimed today";
}

TEST_F(RewardsTest, TheCalendarColoursThePastDaysAndMarksToday) {
    // Three days used: d1 to d3 are past and yellow, d4 is today and green, and d5 is not yet
    // yellow.
    PlayerProfile::SetInt("dayNum2", 3);
    Calendar(20);
    Step(1);
    auto colour = [](const char* name) { return GameObject::Find(name)->GetComponent<SpriteRenderer>()->color; };
    EXPECT_EQ(colour("d1"), Color(1, 1, 0, 1));
    EXPECT_EQ(colour("d3"), Color(1, 1, 0, 1));
    EXPECT_EQ(colour("d4"), Color(0, 1, 0, 1));
    EXPECT_NE(colour("d5"), Color(1, 1, 0, 1));
    EXPECT_EQ(GameObject::Find("daySelecter")->transform().position(), GameObject::Find("d4")->transform().position());
}

// Gives null both when the offer's holder is gone and when it has no button, so the tests can use
// it to ask whether an offer is on show.
dailyRewardOnButton* FindOffer(const std::string& key) {
    GameObject* holder = GameObject::Find("offer_" + key);
    Transform* b = holder ? holder->transform().Find("b_shopItem") : nullptr;
    return b ? b->gameObject()->GetComponent<dailyRewardOnButton>() : nullptr;
}

TEST_F(RewardsTest, AFreeOfferOpensItsChestOnceADay) {
    BuildFreeChests(&GameObject::Create("200.Resources")->transform());
    Step(1);
    dailyRewardOnButton* offer = FindOffer("offerFreeMaterials");
    ASSERT_TRUE(offer);
    // Both messages go out with no frame between them, so the offer is still there to receive the
    // second one.
    offer->gameObject()->SendMessage("ButtonPress");
    offer->gameObject()->SendMessage("ButtonPress");  // again before it goes: nothing more
    GameObject* chest = Chest();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->GetComponent<arena::ChestAnimOpen>()->chestType, 1);
    EXPECT_EQ(chest->GetComponent<arena::ChestAnimOpen>()->chestAmount, 30);
    // Read before any step, so this wood can only come from the press itself and not from the
    // chest's opening animation.
    const int wood = PlayerProfile::GetInt("wood");
    EXPECT_GE(wood, 15) << "stored with the press";
    EXPECT_LE(wood, 30) << "paid once";
    Step(1);
    EXPECT_FALSE(FindOffer("offerFreeMaterials")) << "taken today";
    StepSeconds(1.7f);
    EXPECT_EQ(PlayerProfile::GetInt("wood"), wood) << "the opening only shows it";

    Object::Destroy(GameObject::Find("200.Resources"));
    Step(1);
    BuildFreeChests(&GameObject::Create("200.Resources")->transform());  // the menu loaded again the same day
    Step(1);
    EXPECT_FALSE(FindOffer("offerFreeMaterials"));
    EXPECT_TRUE(FindOffer("offerFreeRunes"));

    Object::Destroy(GameObject::Find("200.Resources"));
    // The date changes before the list is rebuilt, because the offer taken on the 14th is compared
    // with the new day.
    Today(2026, 3, 15);
    Step(1);
    BuildFreeChests(&GameObject::Create("200.Resources")->transform());
    Step(1);
    EXPECT_TRUE(FindOffer("offerFreeMaterials")) << "back the next day";
}

TEST_F(RewardsTest, APricedOfferIsRefusedWithoutTheGemsAndSpendsThemWhenTheyAreThere) {
    BuildChestOffers(&GameObject::Create("100.Chests")->transform());
    Step(1);
    dailyRewardOnButton* offer = FindOffer("offerChestRunes");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gameObject()->transform().Find("t_priceWeap")->gameObject()->GetComponent<TextMesh>()->text, "20");
    // One gem short of the price of 20; the later 25 leaves 5 after paying.
    PlayerProfile::SetInt("gem", 19);
    offer->ButtonPress();
    EXPECT_FALSE(Chest());
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 19);

    PlayerProfile::SetInt("gem", 25);
    offer->ButtonPress();
    ASSERT_TRUE(Chest());
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 5);
    Step(1);
    EXPECT_TRUE(FindOffer("offerChestRunes")) << "a priced offer stays";
    StepSeconds(1.7f);
    for (const char* rune : {"fireRune", "starRune", "sunRune", "lightningRune", "waterRune"})
        EXPECT_GE(PlayerProfile::GetInt(rune), 2) << rune;
}

TEST_F(RewardsTest, AnOfferSlidSidewaysIsTakenAndPutBack) {
    BuildFreeChests(&GameObject::Create("200.Resources")->transform());
    Step(1);
    dailyRewardOnButton* offer = FindOffer("offerFreeGems");
    // No press is sent here: moving the button 3 units sideways is enough for it to open its chest
    // on the next frame.
    offer->transform().SetLocalPosition({3, 0});
    Step(1);
    EXPECT_TRUE(Chest());
    // The fixture's clock stands at 14 March, so the day stored for the offer is 14.
    EXPECT_EQ(PlayerProfile::OfferDay("offerFreeGems"), 14);
}

// Records what a press finds, as the menu's tap handling asks.
class TapProbe final : public Component {
public:
    // Keeps the last name found until it is cleared, so the test empties it before each tap whose
    // result must stand alone.
    std::string found;
    void Update() override {
        if (GameObject* g = arena::TopTapped({"Button"})) found = g->name;
    }
};

TEST_F(RewardsTest, APopUpTakesThePressesMeantForTheMenuUnderIt) {
    GameObject* under = GameObject::Create("b_play");
    under->tag = "Button";
    // Larger than the camera's 15 units of height and centred like the panel, so the same tap
    // point lies under the pop-up once that is open.
    under->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {30, 20}, .isTrigger = true});
    under->AddComponent<SpriteRenderer>()->sortingOrder = 150;
    auto* probe = GameObject::Create("probe")->AddComponent<TapProbe>();
    Step(1);
    // Shows first that the button can be reached without a pop-up; otherwise the empty result
    // below would prove nothing.
    Tap(under);
    EXPECT_EQ(probe->found, "b_play");

    BuildDailyRewardPanel();
    Step(1);
    probe->found.clear();
    Tap(under);
    EXPECT_EQ(probe->found, "") << "the panel's sheet lets nothing under it be pressed";
    probe->found.clear();
    Tap(GameObject::Find("DailyReward")->transform().Find("buttons/b_destroyParent")->gameObject());
    EXPECT_EQ(probe->found, "b_destroyParent") << "its own buttons still work";
}

}  // namespace
}  // namespace sk::menu::test
