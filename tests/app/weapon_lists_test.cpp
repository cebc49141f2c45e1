// Every list of duel weapons a player sees names the same live slots as the catalogue: the duel
// menu's cycle, `--help` and the README (which cannot read the code, so it is checked here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "duel/menu/duel_menu_config.h"
#include "duel/weapons/catalogue.h"

namespace sk::app {
namespace {

std::string Squeezed(const std::string& text) {  // every run of white space as one space
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    return out;
}

// "1 sword, 4 gun, …" from the catalogue's rows, written apart from the catalogue's own list.
std::string Expected() {
    std::string out;
    for (const duel::WeaponSlot& s : duel::catalogue::Slots()) {
        if (!s.live()) continue;
        std::string name = s.name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        out += (out.empty() ? "" : ", ") + std::to_string(s.code) + " " + name;
    }
    return out;
}

TEST(WeaponLists, CatalogueHelpMenuAndReadmeNameTheSameLiveSlots) {
    const auto slots = duel::catalogue::Slots();
    ASSERT_EQ(slots.size(), 31u);
    for (int code = 1; code <= 31; ++code) {
        EXPECT_EQ(slots[code - 1].code, code);
        EXPECT_EQ(duel::catalogue::Find(code), &slots[code - 1]);
    }
    EXPECT_EQ(duel::catalogue::Find(0), nullptr);
    EXPECT_EQ(duel::catalogue::Find(32), nullptr);
    const std::vector<int> live{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};  // the weapons in the game today
    EXPECT_EQ(duel::catalogue::LiveCodes(), live);

    const std::string list = Expected();
    EXPECT_EQ(duel::catalogue::HelpList(), list);
    EXPECT_NE(Squeezed(Usage()).find("--duel-weapons L[,R] force the duel weapons by code (" + list + "; 0 draws"),
              std::string::npos)
        << Usage();

    // The menu steps from Random through every live code in order and back to Random.
    std::vector<int> cycle;
    int code = 0;
    do {
        code = duel::DuelMenuConfig::NextWeapon(code, 1);
        if (code) cycle.push_back(code);
    } while (code != 0 && cycle.size() < 40);
    EXPECT_EQ(cycle, live);
    EXPECT_EQ(duel::DuelMenuConfig::NextWeapon(0, -1), live.back());

    std::ifstream readme(SK_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme) << "README.md not found";
    std::stringstream text;
    text << readme.rdbuf();
    const std::string squeezed = Squeezed(text.str()), entry = "by code (" + list + "; 0 random";
    int found = 0;
    for (size_t at = squeezed.find(entry); at != std::string::npos; at = squeezed.find(entry, at + 1)) ++found;
    EXPECT_EQ(found, 2) << "the README's --duel-weapons paragraph and its options table list: " << entry;
}

}  // namespace
}  // namespace sk::app
