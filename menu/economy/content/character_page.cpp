/*
 * Lays out the character page: a grid of skill cells on the left and the level panel with its
 * button on the right. The texts are built with placeholder values under fixed names, and the
 * characterUpgrade component added at the end looks those names up and fills them in when it
 * starts. Renaming a text, an icon or the button here therefore breaks the link to that component.
 */
#include "menu/economy/content/character_page.h"

#include <string>

#include "arena/content/currency_icons.h"
#include "menu/economy/character_upgrade.h"
#include "menu/economy/content/economy_art.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::menu {
namespace {
using namespace art;
constexpr int O = kPageOrder;

// What one level of each skill does, as the page explains it.
const char* SkillCaption(const std::string& key) {
    if (key == "maxHp") return "+10 HP";
    if (key == "stunLess") return "Stun -3%";
    if (key == "lifeSteal") return "Life steal +1%";
    if (key == "speed") return "Speed +2";
    if (key == "backDamage") return "Thorns";
    if (key == "chanceRevive") return "Revive +1%";
    if (key == "regenHp") return "Regen +1 HP";
    // "critDamage" has no test of its own, so a new skill key without a branch above would also
    // get this caption.
    return "Crit x +0.15";
}
}  // namespace

void BuildCharacterPage(Transform* p) {
    RegisterEffectTemplate();
    GameObject* page = p->gameObject();
    Card("skillsBg", p, {-2.6f, -0.4f}, {11.4f, 7.4f}, Color::Bytes(34, 38, 56), O);
    Text("t_skillsHeading", p, {-2.6f, 2.9f}, "SKILLS", 0.5f, Color::Bytes(255, 206, 90), O + 5);
    int i = 0;
    for (const char* key : SkillKeys()) {
        // Four cells to a row, by integer division: index 5 is column 1 of row 1, at x = -6.6 +
        // 2.65 = -3.95 and y = 1.35 - 2.9 = -1.55.
        const float x = -6.6f + 2.65f * static_cast<float>(i % 4), y = 1.35f - 2.9f * static_cast<float>(i / 4);
        Card(std::string("cell_") + key, p, {x, y}, {2.4f, 2.6f}, Color::Bytes(48, 54, 78), O + 4);
        // Left under its default name, the bare key, which is how RandomSkill finds where to spawn
        // the effect.
        SkillIcon(key, p, {x, y + 0.45f}, 1.2f, O + 8);
        Text(std::string("t_s_") + key, p, {x, y - 0.45f}, "0", 0.46f, kInk, O + 12);
        Text(std::string("cap_") + key, p, {x, y - 0.98f}, SkillCaption(key), 0.24f, kMutedInk, O + 12);
        ++i;
    }

    GameObject* panel = Card("levelPanel", p, {5.9f, -0.4f}, {4.8f, 7.4f}, Color::Bytes(44, 40, 60), O);
    Transform* c = &panel->transform();
    Text("levelCaption", c, {0, 3.0f}, "LEVEL", 0.4f, kMutedInk, O + 5);
    Text("t_charLevel", c, {0, 1.9f}, "1", 1.2f, Color::Bytes(255, 206, 90), O + 6);
    Text("levelHint", c, {0, 0.6f}, "Level up: one random\nskill gets +1", 0.27f, kMutedInk, O + 6);
    // Grey is only the starting tint; UpdateSkillsInfo gates this button by its name.
    GameObject* button = Pressable("b_skillLevelUp", "Untagged", c, {0, -1.5f}, {4.0f, 1.5f}, Color::Grey(), "", O + 10);
    Text("upCaption", &button->transform(), {-0.45f, 0.25f}, "LEVEL UP", 0.36f, Color::Bytes(30, 34, 44), O + 14);
    arena::art::CurrencyIcon("gem", &button->transform(), {-0.6f, -0.3f}, 0.45f, O + 14);
    // 32 is the price at level 1, matching the "1" shown above until the real level is read.
    Text("t_costGemUpgrade", &button->transform(), {0.1f, -0.3f}, "32", 0.36f, Color::Bytes(30, 34, 44), O + 14);

    page->AddComponent<characterUpgrade>()->upgradeEffect = kEffectTemplate;
    SoundObject("s_skillUpgrade", p, Jingle::LevelUp);
}

}  // namespace sk::menu
