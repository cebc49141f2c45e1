// Pop-ups over the main menu: while one is open, a tap on its sheet or on a button of the page
// under it presses nothing and changes nothing; its own buttons still work, and once it is gone
// the page answers again.
#include <functional>
#include <ostream>

#include "arena/button_click_effect.h"
#include "arena/chest_anim_open.h"
#include "arena/content/chest_templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/rect_transform.h"
#include "profile/item_code.h"
#include "profile/weapon_inventory.h"
#include "shell/consent_dialog.h"
#include "tests/menu/menu_fixture.h"
#include "tests/support/profile_state.h"

namespace sk::menu::test {
namespace {

GameObject* Cell(const std::string& n) {
    Transform* t = GameObject::Find("itemsView")->transform().Find(n);
    return t ? t->gameObject() : nullptr;
}

class Modal : public MenuTest {
protected:
    // A veteran with a second, unequipped weapon "2", gems for a spin and runes for an upgrade.
    Menu& Ready() {
        Veteran("5");
        inventory::AddWeaponItem(12);
        PlayerProfile::SetInt("gem", 40);
        PlayerProfile::SetInt("gold", 10000);
        PlayerProfile::SetInt("starRune", 10);
        return Open();
    }
    void OpenUpgradePanel() {
        Tap("b_items");
        TapAt(Cell("2")->transform().position());
        ASSERT_EQ(Menu::Find()->selectedItem, "2");
        Tap("b_upgrade");
        Step(1);
        ASSERT_NE(GameObject::Find("upgradeWeaponPanel"), nullptr);
    }
    // A tap on the object `path` under the active object `root`.
    void TapIn(const std::string& root, const std::string& path) {
        GameObject* r = GameObject::Find(root);
        Transform* t = r ? r->transform().Find(path) : nullptr;
        ASSERT_NE(t, nullptr) << root << "/" << path;
        TapAt(t->position());
    }
    // A press of the interface element `name`, at its middle.
    void PressUi(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        InputSystem& in = engine->GetSystem<InputSystem>();
        in.SimulatePointer(RectTransform::RectOf(*g).center());
        in.SimulateMouseButton(0, true);
        Step(1);
        in.SimulateMouseButton(0, false);
        Step(1);
    }
    // A spot of the view away from its middle, where only a pop-up's sheet lies over the page.
    static Vec2 Beside() {
        Camera* cam = Camera::main();
        return cam->transform().position() + Vec2{-0.46f * cam->viewSize().x, 0.05f * cam->viewSize().y};
    }
};

struct ModalCase {
    const char* name;
    const char* sheet;                   // the pop-up's sheet, never pressed itself
    const char* under;                   // a button of the page beneath
    std::function<void()> open, close;   // close: through the pop-up's own buttons
};

// The visible state a stray press could change: the profile, the board and the selection.
struct Seen {
    sk::test::ProfileState profile;
    float board;
    std::string selected;
    bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "board " << s.board << ", selected \"" << s.selected << "\", " << s.profile.size() << " keys:";
    for (const auto& [key, value] : s.profile) *os << " " << key << "=" << value;
}

TEST_F(Modal, APopUpTakesEveryTapOverThePageAndItsOwnButtonsStillWork) {
    const ModalCase cases[] = {
        {"upgrade panel", "dim", "b_delete", [this] { OpenUpgradePanel(); },
         [this] { Tap("b_close"); }},
        {"spin wheel while it turns", "blockBottons", "b_shop",
         [this] {
             Tap("b_spinMenu");
             Tap("b_spin");
         },
         [this] { StepSeconds(5.3f); }},
        {"chest", "popupBack", "b_shop",
         [this] {
             arena::SpawnChest(arena::kMenuChest, 1, false);
             Step(1);
         },
         [this] {
             StepSeconds(2);
             TapIn("ChestOpen(Clone)", "buttons/b_destroyParent");
         }},
        {"daily reward", "popupBack", "b_shop",
         [this] {
             PlayerProfile::SetInt("dailyRew5", 0);
             Open();
         },
         [this] { TapIn("DailyReward", "buttons/b_destroyParent"); }},
        {"calendar", "popupBack", "b_shop",
         [this] {
             PlayerProfile::SetInt("weekDay4", 0);
             Open();
         },
         [this] {
             Tap("b_getRewards");
             TapIn("dayReward", "buttons/b_destroyParent");
         }},
        {"settings", "b_set_shade", "b_shop",
         [this] {
             Tap("b_info");
             Tap("b_settings");
         },
         [this] { Tap("b_set_close"); }},
        {"consent form", nullptr, "b_shop", [] { shell::ShowConsentDialog([](std::optional<bool>) {}); },
         [this] { PressUi("b_consentAgree"); }},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Ready();
        c.open();
        Menu* menu = Menu::Find();
        ASSERT_NE(menu, nullptr);
        auto seen = [&] { return Seen{sk::test::StateOf(*store), BoardX(), menu->selectedItem}; };
        const Seen before = seen();
        GameObject* under = GameObject::Find(c.under);
        ASSERT_NE(under, nullptr);
        const Vec2 underAt = under->transform().position();
        TapAt(underAt);
        EXPECT_EQ(seen(), before) << "the page's " << c.under << " is under the pop-up";
        PressUi("b_buyMoney");
        EXPECT_EQ(seen(), before) << "the header's purse is over the pop-up, but the pop-up takes the press";
        TapAt(Beside());
        EXPECT_EQ(seen(), before) << "a tap on the sheet";
        if (c.sheet) {
            GameObject* sheet = GameObject::Find(c.sheet);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->GetComponent<arena::ButtonClickEffect>(), nullptr) << "the sheet does not answer";
        }

        c.close();
        Step(2);
        const Seen after = seen();
        TapAt(underAt);
        EXPECT_NE(seen(), after) << c.under << " answers once the pop-up is gone";
    }
}

TEST_F(Modal, DeleteBesideTheUpgradePanelKeepsTheWeaponThePanelUpgrades) {
    Ready();
    OpenUpgradePanel();
    Tap("b_delete");
    EXPECT_EQ(PlayerProfile::GetString("items"), "1;2");
    Tap("rune_star");
    Tap("bb_upgrade");
    EXPECT_EQ(PlayerProfile::GetInt("gold"), 8000);
    EXPECT_EQ(PlayerProfile::GetInt("starRune"), 8);
    EXPECT_EQ(ParseItemCode(PlayerProfile::ItemCodeText("2"), INT32_MAX).level, 1) << "the upgraded weapon is still there";
}

TEST_F(Modal, TheUpgradePanelShowsTheCellsPictureAndRedrawsItOnce) {
    Ready();
    OpenUpgradePanel();
    auto sprite = [](GameObject* root, const char* path) -> const Sprite* {
        Transform* t = root ? root->transform().Find(path) : nullptr;
        auto* r = t ? t->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        return r ? r->sprite.get() : nullptr;
    };
    const Sprite* cellPicture = sprite(Cell("2"), "icon/weap2");
    ASSERT_NE(cellPicture, nullptr);
    GameObject* holder = GameObject::Find("weaponIconUpgrade");
    EXPECT_EQ(sprite(holder, "picture/weap2"), cellPicture);

    Tap("rune_star");
    Tap("bb_upgrade");
    Step(1);
    EXPECT_EQ(holder->transform().childCount(), 1) << "an upgrade redraws the picture, it does not add a second";
    EXPECT_EQ(sprite(holder, "picture/weap2"), cellPicture);
}

}  // namespace
}  // namespace sk::menu::test
