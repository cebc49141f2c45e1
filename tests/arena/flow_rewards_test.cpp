/*
 * Runs the payouts of GetResources directly, without a battle around them. A payout method draws
 * the amounts into the component's fields and stores them in the profile, and the tests compare
 * both with each other and with fixed ranges. SavePref writes one amount to its text and its key,
 * SetResource pays the current amounts again for a video, and ShowReward decides which end button
 * stays.
 */
#include <functional>
#include <string>

#include "arena/get_resources.h"
#include "platform/core/random.h"
#include "platform/render/text_mesh.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

// Both ends belong to the range, so {25, 25} demands exactly 25 and {0, 0} demands nothing at all.
struct Span {
    int lo, hi;
};

// The craft range holds for each of the six materials singly and the rune range for each of the
// five runes, not for their sums. The level is the one stored when the payout runs: the victory on
// level 4 is paid with 5.
struct PayoutCase {
    const char* name;
    int storyLevel;  // "StoryLevel" at the time of the payout
    std::function<void(GetResources&)> pay;
    Span gold, gem, craft, rune;
};

class Rewards : public FlowTest {};

TEST_F(Rewards, EveryModePaysWithinItsRangesAndStoresWhatItShows) {
    const PayoutCase cases[] = {
        {"story victory on level 4", 5, [](GetResources& r) { r.StoryModeRes(); }, {1250, 2500}, {3, 7}, {6, 12}, {0, 2}},
        {"story defeat at 10", 10, [](GetResources& r) { r.StoryModeResDefeat(); }, {500, 1000}, {0, 0}, {3, 6}, {0, 0}},
        {"multiplayer victory", 1, [](GetResources& r) { r.MultiplayerModeRes(1); }, {400, 800}, {0, 1}, {4, 9}, {0, 1}},
        {"multiplayer defeat", 1, [](GetResources& r) { r.MultiplayerModeRes(2); }, {270, 540}, {0, 0}, {2, 5}, {0, 0}},
        {"survival after 0 kills", 1, [](GetResources& r) { r.SurvivalModeRes(0); }, {250, 500}, {0, 0}, {5, 10}, {0, 1}},
        {"survival after 12 kills", 1, [](GetResources& r) { r.SurvivalModeRes(12); }, {1450, 2900}, {3, 7}, {12, 24}, {0, 3}},
        {"daily reward", 1, [](GetResources& r) { r.DailyReward(); }, {4000, 8000}, {25, 25}, {25, 50}, {2, 5}},
    };
    for (const PayoutCase& c : cases) {
        // Starts with the ends crossed, so the first draw replaces both of them.
        Span seenGold{1 << 30, -1};
        for (uint64_t s = 1; s <= 300; ++s) {
            // An empty profile for each seed, so that the stored value must equal this one payout
            // and not a running total.
            KeyValueStore fresh;
            PlayerProfile::Use(&fresh);
            PlayerProfile::SetIntText("StoryLevel", c.storyLevel);
            // A fixed seed from 1 to 300 makes each draw repeatable, so a failing range fails
            // again on the next run.
            Random::SeedGlobal(s);
            auto* r = GameObject::Create("pay")->AddComponent<GetResources>();
            c.pay(*r);
            auto in = [](int v, Span sp) { return v >= sp.lo && v <= sp.hi; };
            ASSERT_TRUE(in(r->goldGet, c.gold)) << c.name << " gold " << r->goldGet;
            ASSERT_TRUE(in(r->gemGet, c.gem)) << c.name << " gems " << r->gemGet;
            for (int v : {r->woodGet, r->rockGet, r->ironGet, r->powderGet, r->lavaGet, r->diamondGet})
                ASSERT_TRUE(in(v, c.craft)) << c.name << " crafting " << v;
            for (int v : {r->fireGet, r->starGet, r->sunGet, r->lightningGet, r->waterGet})
                ASSERT_TRUE(in(v, c.rune)) << c.name << " rune " << v;
            // One key from each group is compared: gold, gems, one material and one rune.
            EXPECT_EQ(PlayerProfile::GetInt("gold"), r->goldGet) << c.name;
            EXPECT_EQ(PlayerProfile::GetInt("gem"), r->gemGet) << c.name;
            EXPECT_EQ(PlayerProfile::GetInt("lava"), r->lavaGet) << c.name;
            EXPECT_EQ(PlayerProfile::GetInt("waterRune"), r->waterGet) << c.name;
            seenGold = {std::min(seenGold.lo, r->goldGet), std::max(seenGold.hi, r->goldGet)};
            Object::Destroy(r->gameObject());
            // The profile must leave the local store before the closing brace destroys it, or it
            // would keep a pointer to a dead object.
            PlayerProfile::Use(store.get());
        }
        // The gold range is used across its width, not stuck at one end.
        EXPECT_LT(seenGold.lo, c.gold.lo + (c.gold.hi - c.gold.lo) / 5) << c.name;
        // Asks for a draw in the top fifth, as the line above does for the bottom fifth. For 1250
        // to 2500 a fifth is 250, so the lowest gold has to be under 1500 and the highest over
        // 2250.
        EXPECT_GT(seenGold.hi, c.gold.hi - (c.gold.hi - c.gold.lo) / 5) << c.name;
    }
}

GameObject* TextObject(const std::string& name, const std::string& text) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<TextMesh>()->text = text;
    return g;
}

// Zero and negative amounts change neither text and do not even create the key, so an untouched
// profile still reports no gold entry.
TEST_F(Rewards, AnAmountOfZeroLeavesItsTextAndTheProfileAlone) {
    GameObject* gold = TextObject("t_gold", "0");
    GameObject* gold2 = TextObject("t_gold2", "0");
    auto* r = GameObject::Create("pay")->AddComponent<GetResources>();
    r->gold = gold;
    r->SavePref(gold, 0, "gold");
    r->SavePref(gold, -5, "gold");
    EXPECT_EQ(gold->GetComponent<TextMesh>()->text, "0");
    EXPECT_EQ(gold2->GetComponent<TextMesh>()->text, "0");
    EXPECT_FALSE(PlayerProfile::Has("gold"));

    // A positive amount fills both texts though only t_gold is passed in: 600 in white, and 3 *
    // 600 = 1800 in green on t_gold2.
    r->SavePref(gold, 600, "gold");
    EXPECT_EQ(gold->GetComponent<TextMesh>()->text, "600");
    EXPECT_EQ(gold->GetComponent<TextMesh>()->color, Color::White());
    EXPECT_EQ(gold2->GetComponent<TextMesh>()->text, "1800");  // the total with the video
    EXPECT_EQ(gold2->GetComponent<TextMesh>()->color, Color::Green());
}

TEST_F(Rewards, TheVideoAfterAMultiplayerWinPaysTheSameAmountsTwiceMore) {
    auto* r = GameObject::Create("GetResourcesPlayMode")->AddComponent<GetResources>();
    r->MultiplayerModeRes(1);
    int gold = PlayerProfile::GetInt("gold"), wood = PlayerProfile::GetInt("wood");
    // Equal amounts show that the profile held no gold before the win. Without that, the total
    // after two more payments would not be three times this figure.
    ASSERT_EQ(gold, r->goldGet);
    // The shell's reward reaches the end screen by message, twice.
    GameObject* screen = GameObject::Find(GetResources::kPlayModeObject);
    screen->SendMessage("SetResource");
    screen->SendMessage("SetResource");
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 3 * gold);
    EXPECT_EQ(PlayerProfile::GetInt("wood"), 3 * wood);
}

// Result 1 is a win and 2 a defeat; 3 draws nothing new. The amounts already in the fields are
// still stored, here 7 gold and no wood.
TEST_F(Rewards, AnUnknownMultiplayerResultPaysOnlyTheCurrentAmounts) {
    auto* r = GameObject::Create("pay")->AddComponent<GetResources>();
    r->goldGet = 7;
    r->MultiplayerModeRes(3);
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 7);
    EXPECT_EQ(PlayerProfile::GetInt("wood"), 0);
}

TEST_F(Rewards, TheEndScreenKeepsOneOfItsTwoButtons) {
    for (bool showReward : {true, false}) {
        GameObject* ok = GameObject::Create("buttonOk");
        GameObject* video = GameObject::Create("buttonReward");
        GameObject* g = GameObject::Create("pay");
        auto* r = g->AddComponent<GetResources>();
        r->ShowReward = showReward;
        r->buttonOk = ok;
        r->buttonReward = video;
        // The step gives the component the chance to remove the button it does not need. The
        // reference to a destroyed object then reads as false, which is what the two checks rely
        // on.
        Step(1);
        EXPECT_EQ(static_cast<bool>(r->buttonOk), !showReward);
        EXPECT_EQ(static_cast<bool>(r->buttonReward), showReward);
        // Only the button that is left may be destroyed here: the other one is gone already.
        for (Ref<GameObject> left : {r->buttonOk, r->buttonReward})
            if (left) Object::Destroy(left.get());
        Object::Destroy(g);
        Step(1);
    }
}

}  // namespace
}  // namespace sk::arena::test
