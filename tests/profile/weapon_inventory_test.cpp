// Issuing, deleting and equipping weapon items on the stored keys; the inventory grid.
#include "profile/weapon_inventory.h"

#include "menu/inventory_grid.h"
#include "profile/first_start.h"
#include "tests/profile/profile_test_support.h"

namespace sk::test {
namespace {
// Calls the inventory functions and checks the keys they leave behind. They take no store: they
// work on the one the base fixture installed with PlayerProfile::Use, so a test seeds keys in
// store, calls and reads them back. "items" lists item numbers separated by ";", the key named by
// a number holds that item's code, "f" plus the number its fire level, "lastItem" the issue
// counter and "weapon" the equipped number. The grid test at the end needs no profile and checks
// cell positions alone.
constexpr int kCatalogue = 34;

class WeaponInventory : public ProfileTest {
protected:
    // Writes a code under the number of each listed item as well. The counter is passed separately
    // and should match the highest number, as in "1;2" with 2, for the next issue to be 3.
    void Items(const char* items, int32_t lastItem) {
        store.SetString("items", items);
        store.SetInt("lastItem", lastItem);
        for (const std::string& n : SplitItemList(items)) store.SetString(n, TemplateItemCode(1));
    }
};

TEST_F(WeaponInventory, AddTemplateToAList) {
    Items("1;2", 2);
    store.SetString("weapon", "1");
    IssuedItem added = inventory::AddWeaponItem(12);
    EXPECT_EQ(added.number, "3");
    EXPECT_FALSE(added.equipped);
    EXPECT_EQ(store.GetString("items"), "1;2;3");
    EXPECT_EQ(store.GetString("3"), "12;0;0;0;0;0;0;0;0");
    EXPECT_EQ(store.GetInt("lastItem"), 3);
    EXPECT_EQ(store.GetString("weapon"), "1");
}

TEST_F(WeaponInventory, OnlyAddWeaponItemEquipsAndOnlyWhenNothingIs) {
    // Starts from an empty profile, so numbers run from 1: this item and the crafted one leave
    // "weapon" empty, the third is equipped because of that, and the fourth is not.
    EXPECT_FALSE(inventory::AddWeaponItemHere(4).equipped);
    EXPECT_FALSE(inventory::CreateWeaponItem("5;crafted;7;-3;4;55;0;0;6").equipped);
    EXPECT_EQ(store.GetString("weapon"), "");
    IssuedItem third = inventory::AddWeaponItem(9);
    EXPECT_TRUE(third.equipped);
    EXPECT_EQ(store.GetString("weapon"), "3");
    EXPECT_FALSE(inventory::AddWeaponItem(9).equipped);
    EXPECT_EQ(store.GetString("items"), "1;2;3;4");
    EXPECT_EQ(store.GetString("2"), "5;crafted;7;-3;4;55;0;0;6");  // stored as given
    EXPECT_FALSE(inventory::AddWeaponItem(-1));
}

TEST_F(WeaponInventory, DeletingKeepsKeysAndNumbersAreNeverReused) {
    Items("1;2;3", 3);
    store.SetString("weapon", "1");
    store.SetInt("f2", 4);
    EXPECT_TRUE(inventory::DeleteWeaponItem("2"));
    EXPECT_EQ(store.GetString("items"), "1;3");
    // Deletion only takes the number off the list. The code and fire level stay stored, and the
    // next item becomes 4, so it cannot inherit them.
    EXPECT_TRUE(store.HasKey("2"));
    EXPECT_EQ(store.GetInt("f2"), 4);
    EXPECT_EQ(inventory::AddWeaponItem(0).number, "4");
    EXPECT_EQ(store.GetString("items"), "1;3;4");

    EXPECT_FALSE(inventory::DeleteWeaponItem("1"));  // the equipped weapon stays listed
    EXPECT_FALSE(inventory::DeleteWeaponItem("9"));
    EXPECT_EQ(store.GetString("items"), "1;3;4");
}

TEST_F(WeaponInventory, DeletingKeepsTheOtherSeparators) {
    // A removed number takes one separator with it: the one after it in ";1;;2;3", the one before
    // it when it is last, as in "5;2". Repeats go together, and empty or non-numeric entries stay
    // as they were.
    const std::pair<const char*, const char*> cases[] = {
        {";1;;2;3", ";1;;3"}, {"2", ""}, {"2;2;5", "5"}, {"5;2", "5"}, {"5;abc;2", "5;abc"},
    };
    for (auto [items, after] : cases) {
        store.SetString("items", items);
        EXPECT_TRUE(inventory::DeleteWeaponItem("2")) << items;
        EXPECT_EQ(store.GetString("items"), after) << items;
    }
}

// Chests and the battle write the keys directly; the next issue must still see them.
TEST_F(WeaponInventory, OtherWritersAndDamagedCountersNeverMakeANumberTwice) {
    ASSERT_TRUE(RunFirstStart());
    store.SetString("items", "1;2");  // another writer issued item 2
    store.SetString("2", TemplateItemCode(3));
    store.SetInt("lastItem", 2);
    EXPECT_EQ(inventory::AddWeaponItemHere(7).number, "3");

    store.SetInt("lastItem", 0);  // damaged counter
    // Counting on from 0 would give 1 and overwrite the first item's code. The stored items up to
    // 3 win over the counter, which is then set right to 4.
    EXPECT_EQ(inventory::AddWeaponItemHere(8).number, "4");
    EXPECT_EQ(store.GetString("1"), TemplateItemCode(1));
    EXPECT_EQ(store.GetInt("lastItem"), 4);
    EXPECT_FALSE(logged.empty());

    // Number 5 has no item, but issuing it would hand the new weapon fire level 2, so it is
    // skipped and 6 comes next.
    store.SetInt("f5", 2);  // a fire level left behind without its item
    store.SetInt("lastItem", 4);
    EXPECT_EQ(inventory::AddWeaponItemHere(8).number, "6");

    // No number follows INT32_MAX, so the issue is refused and the list stays as it was instead of
    // the counter wrapping round.
    store.SetInt("lastItem", INT32_MAX);
    EXPECT_FALSE(inventory::AddWeaponItemHere(8));
    EXPECT_EQ(store.GetString("items"), "1;2;3;4;6");
}

TEST_F(WeaponInventory, Equipping) {
    Items("1;2", 2);
    EXPECT_TRUE(inventory::EquipWeaponItem("2"));
    EXPECT_EQ(store.GetString("weapon"), "2");
    EXPECT_FALSE(inventory::EquipWeaponItem("7"));
    EXPECT_FALSE(inventory::EquipWeaponItem(""));
    EXPECT_EQ(store.GetString("weapon"), "2");
    inventory::AddWeaponItemHere(20);
    EXPECT_TRUE(inventory::EquipNewestItem());
    EXPECT_EQ(store.GetString("weapon"), "3");
    EXPECT_TRUE(PlayerProfile::IsEquipped("3"));
    // Numbers are compared as text, so "03" is not the equipped "3".
    EXPECT_FALSE(PlayerProfile::IsEquipped("03"));
}

TEST_F(WeaponInventory, DamagedInventoryReadsWithFallbacksAndWritesNothing) {
    // Only 1, 2 and 3 are to be read from this: the empty, non-numeric and negative entries, the
    // one with leading zeros and the one beyond 32 bits are passed over.
    store.SetString("items", ";1;abc;;2;-5;007;99999999999;3");
    // A code cut short after three fields: template 3 and level 2 still count, and the missing
    // fields take their defaults.
    store.SetString("1", "3;0;2");
    // Template 99 lies outside the catalogue of 34, so the whole code falls back to a default
    // ItemCode.
    store.SetString("2", TemplateItemCode(99));
    store.SetString("weapon", "8");  // names no item
    store.SetInt("f8", 2);
    const auto before = StateOf(store);

    // Repeats the reads as a menu drawing each frame would; a warning that was not remembered
    // would be logged ten times.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(ListedItems(), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(ReadItemCode("1", kCatalogue), (ItemCode{.templateNumber = 3, .level = 2}));
        EXPECT_EQ(ReadItemCode("2", kCatalogue), ItemCode{});
        EquippedItem e = ReadEquippedItem(kCatalogue);
        EXPECT_EQ(e.number, "8");
        EXPECT_EQ(e.code, ItemCode{});
        EXPECT_EQ(e.fireLevel, 2);
    }
    EXPECT_EQ(logged.size(), 4u);  // the list, two codes and the missing one, each once
    EXPECT_EQ(StateOf(store), before);
}

TEST(InventoryGrid, FiveCellsPerRowFourRows) {
    struct Case {
        int index;
        Vec2 offset;
    };
    // Cells are 1.5 apart, with column index % 5 and row index / 5: index 19 is column 4, row 3,
    // giving x 6 and y 0.001 - 4.5 = -4.499. Only the first row has the extra 0.001 in x. From
    // index 20 on, y is -999 while x still follows the column, so 26 gives 1.5.
    const Case cases[] = {
        {0, {0.001f, 0.001f}},   {1, {1.501f, 0.001f}},  {4, {6.001f, 0.001f}},
        {5, {0, -1.499f}},       {9, {6, -1.499f}},      {10, {0, -2.999f}},
        {15, {0, -4.499f}},      {19, {6, -4.499f}},     {20, {0, -999}},
        {21, {1.5f, -999}},      {26, {1.5f, -999}},
    };
    for (const Case& c : cases) {
        Vec2 p = inventory::InventoryCellOffset(c.index);
        EXPECT_NEAR(p.x, c.offset.x, 1e-5f) << c.index;
        EXPECT_NEAR(p.y, c.offset.y, 1e-5f) << c.index;
    }
}

}  // namespace
}  // namespace sk::test
