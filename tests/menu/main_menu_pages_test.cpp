// The inventory's weapons page and the achievements.
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "menu/main/button_achivements.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "profile/item_code.h"
#include "profile/number_text.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {
namespace {

// Follows weapons and achievements through the menu's pages and compares what is shown with the
// profile and the weapon templates. Items are known by their number in the profile's list, which
// is also the name of their cell, while the template comes from the item's code. PanelText and
// Cell look only beneath their own parent, so equal names elsewhere do not matter. Objects out of
// use are parked far off the screen, which is why large coordinates stand for hidden.
std::string PanelText(const char* child) {
    Transform* t = GameObject::Find("itemsCharacteristics")->transform().Find(child);
    return t ? t->gameObject()->GetComponent<TextMesh>()->text : "<missing>";
}

// Gives null when the item has no cell, which is how a test sees that a deleted item has left the
// page.
GameObject* Cell(const std::string& n) {
    Transform* t = GameObject::Find("itemsView")->transform().Find(n);
    return t ? t->gameObject() : nullptr;
}

using Inventory = MenuTest;

TEST_F(Inventory, TapSelectsEquipMovesTheMarkerAndOnlyOtherItemsCanBeDeleted) {
    Veteran("5");
    Menu& menu = Open();
    // The profile starts with item 1, so these become items 2 and 3, made from templates 12 and
    // 22.
    menu.AddWeaponItem(12);
    menu.AddWeaponItem(22);
    Step(1);
    ASSERT_EQ(PlayerProfile::GetString("items"), "1;2;3");
    EXPECT_EQ(Local("redMarkerItems"), (Vec2{2.71f, 2.16f}));
    Tap("b_items");
    EXPECT_EQ(Local("redMarkerItems").y, 999);
    EXPECT_EQ(PlayerProfile::GetInt("HaveNewWeap"), 0);

    EXPECT_EQ(GameObject::FindIncludingInactive("b_additem"), nullptr) << "the page hands out no free weapons";
    EXPECT_EQ(Local("itemsCharacteristics"), (Vec2{999, 999}));
    // Item 1 is the equipped one, so item 2 brings up a panel with both equip and delete
    // available.
    TapAt(Cell("2")->transform().position());
    EXPECT_EQ(menu.selectedItem, "2");
    EXPECT_EQ(Local("itemsCharacteristics"), (Vec2{0, 0}));
    EXPECT_EQ(Local("b_equip"), (Vec2{5.93f, -0.85f}));
    EXPECT_TRUE(GameObject::Find("b_delete")->CompareTag("Button"));
    auto* w = arena::WeaponCollector::Find()->Template(12)->GetComponent<arena::WeaponMain>();
    EXPECT_EQ(PanelText("t_weapName"), w->weaponName);
    EXPECT_EQ(GameObject::Find("pickItem")->transform().position(), Cell("2")->transform().position());

    Tap("b_equip");
    EXPECT_EQ(PlayerProfile::GetString("weapon"), "2");
    // Equipping an equipped item makes no sense, so the button is moved out of reach.
    EXPECT_EQ(GameObject::Find("b_equip")->transform().position(), (Vec2{-10000, -3}));
    Step(1);
    EXPECT_EQ(GameObject::Find("weapSelect")->transform().position(), Cell("2")->transform().position());
    // Selected again so that the panel is worked out with item 2 as the equipped weapon.
    TapAt(Cell("2")->transform().position());
    EXPECT_FALSE(GameObject::Find("b_delete")->CompareTag("Button")) << "the equipped weapon stays";

    // Item 1 can go now that item 2 is equipped. The others keep their numbers, so the list
    // becomes 2;3 and is not counted anew.
    TapAt(Cell("1")->transform().position());
    Tap("b_delete");
    Step(1);
    EXPECT_EQ(PlayerProfile::GetString("items"), "2;3");
    EXPECT_EQ(Cell("1"), nullptr);
    EXPECT_EQ(Local("itemsCharacteristics"), (Vec2{999, 999}));
}

TEST_F(Inventory, CellsTakeTheirTierTintAndTheTwentyFirstIsParkedBelow) {
    Veteran("5");
    Menu& menu = Open();
    // Nineteen additions to the first item give numbers 2 to 20: item 2 has template 22, item 3
    // has template 30, the rest template 3. The crafted one below becomes number 21.
    for (int i = 0; i < 19; ++i) menu.AddWeaponItem(i == 0 ? 22 : i == 1 ? 30 : 3);
    menu.CreateWeaponItem("5;crafted;7;-3;4;55;0;0;6");
    Step(1);
    auto tileColour = [](const char* n) { return Cell(n)->transform().Find("tile")->gameObject()->GetComponent<SpriteRenderer>()->color; };
    EXPECT_EQ(tileColour("2"), TierTint(ItemTier::Magenta).value());
    EXPECT_EQ(tileColour("3"), TierTint(ItemTier::Red).value());
    EXPECT_EQ(tileColour("21"), TierTint(ItemTier::Crafted).value());
    Vec2 origin = GameObject::Find("itemsView")->transform().position();
    // Item 20 still has a place in the grid, about 4.5 below its origin; item 21 is one too many
    // and goes 999 below.
    EXPECT_NEAR(Cell("20")->transform().position().y - origin.y, 0.001f - 4.5f, 1e-4f);
    EXPECT_EQ(Cell("21")->transform().position().y - origin.y, -999);
}

TEST_F(Inventory, ThePanelShowsFireDamageWithTheItemsFireLevel) {
    Veteran("5");
    Menu& menu = Open();
    PlayerProfile::SetFireLevel("1", 3);
    // Selects by message instead of a tap, after the fire level is stored, so the panel reads
    // level 3.
    GameObject::Find("itemsCharacteristics")->SendMessage("SetSelected", std::string("1"));
    auto* w = arena::WeaponCollector::Find()->Template(1)->GetComponent<arena::WeaponMain>();
    EXPECT_EQ(PanelText("t_fireDmg"), FloatText(PanelFireDamage(w->fireDamage, 3)));
    EXPECT_EQ(PanelText("t_crit"), FloatText(w->chanceCrit) + "%");
    // Item 1 is the weapon equipped from the start, so it cannot be deleted.
    EXPECT_FALSE(GameObject::Find("b_delete")->CompareTag("Button"));
    (void)menu;
}

using Achievements = MenuTest;

// The tests see 0 for a goal not reached, 1 for one that can be claimed and 2 for one already
// paid.
int State(int n) { return PlayerProfile::Achievement(n); }

TEST_F(Achievements, GoalsTurnClaimableAtTheirThresholds) {
    struct Case {
        const char* level;
        int survived;
        int ach1, ach11, ach12;
    };
    // The rows lie on either side of two thresholds: level 21 for goal 1 and 35 survived for goal
    // 12. Goal 11 is already met at 34.
    for (const Case c : {Case{"20", 34, 0, 1, 0}, Case{"21", 35, 1, 1, 1}}) {
        Restart();
        Veteran(c.level);
        PlayerProfile::SetInt("SurvDeath", c.survived);
        Open();
        EXPECT_EQ(State(1), c.ach1) << c.level;
        EXPECT_EQ(State(11), c.ach11) << c.survived;
        EXPECT_EQ(State(12), c.ach12) << c.survived;
        EXPECT_EQ(Local("redMarkerAchi").x, -9999) << "a goal reached since the last visit marks the tab next time";
    }
    // The visit that finds a goal reached leaves the marker parked; this next visit shows it, and
    // opening the tab parks it again.
    Open();
    EXPECT_EQ(Local("redMarkerAchi"), (Vec2{1.7f, -0.66f}));
    Tap("b_achievements");
    EXPECT_EQ(Local("redMarkerAchi"), (Vec2{-9999, 9999}));
}

TEST_F(Achievements, ClaimingPaysOnceAndGreysTheButton) {
    Veteran("101");
    // The first visit makes the goal claimable and the second starts with it in that state.
    Open();
    Open();
    Tap("b_achievements");
    buttonAchivements* top = nullptr;
    // The button is picked by its pref, since its object name, b_achi, does not say which goal it
    // pays.
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Button"))
        if (auto* a = g->GetComponent<buttonAchivements>(); a && a->pref == "ach6") top = a;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject()->name, "b_achi");
    TapAt(top->transform().position());
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 500 + 100000);
    EXPECT_EQ(PlayerProfile::GetInt("gem"), 5 + 100);
    EXPECT_EQ(State(6), 2);
    EXPECT_FALSE(top->gameObject()->CompareTag("Button"));
    EXPECT_EQ(top->gameObject()->GetComponent<SpriteRenderer>()->color, Color::Grey());
    const int gold = PlayerProfile::GetInt("gold");
    TapAt(top->transform().position());
    // Called directly, past the removed tag, to show that the claimed state alone stops a second
    // payment.
    top->GetAchiv();
    EXPECT_EQ(PlayerProfile::GetInt("gold"), gold);
}

}  // namespace
}  // namespace sk::menu::test
