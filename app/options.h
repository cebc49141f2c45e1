// The command line of the `skirmora` executable.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sk::app {

// A calendar day given on the command line.
struct Date {
    int year = 0, month = 0, day = 0;
};

struct Options {
    bool headless = false;        // no window, no sound device, fixed 1/60 s frames
    bool autoplay = false;        // the hero fights by itself; headless runs stop when the battle ends
    std::string scene;            // scene to open instead of the default one
    long frames = -1;             // stop after this many frames; -1 runs until quit
    std::optional<uint64_t> seed; // random seed; headless runs default to 1
    std::string screenshot;       // PNG of the last frame
    bool stats = false;           // the JSON line adds frame times and peak memory (windowed runs print it too)
    std::string profile;          // profile file instead of the one in the data folder
    std::string exportProfile;    // write the profile to this JSON file and stop
    std::string importProfile;    // replace the profile with this JSON file and stop
    int fps = 0;                  // windowed frame rate cap; 0: the display's rate when the present does not wait for it
    int windowWidth = 1280, windowHeight = 720;  // pixels: the window's, or the headless frame's
    std::string layoutReport;     // write where the HUD, buttons and ads are on screen to this JSON file
    int campaign = 0;             // headless: play this many story battles, spending between them
    int duelMap = -2;             // --duel-map: the duel's map index (-1 the survival course), -2 for the menu's choice
    int aiLeft = -1, aiRight = -1; // --ai-level: the duel computer opponents' levels, -1 for the menu's
    int rounds = 1;               // --rounds: duel rounds a headless run plays before it stops
    int duelMatch = -1;           // --duel-match N: rounds that win the duel's match (0 endless), -1 for the menu's
    int weaponLeft = -1, weaponRight = -1;  // --duel-weapons: forced duel weapon codes, -1 for the menu's
    int accessoryLeft = -1, accessoryRight = -1;  // --duel-accessories: duel accessory numbers, -1 for the menu's
    int duelLeague = 0;           // --duel-league N: headless, N rounds for every pair of duel weapons
    std::vector<int> leagueMaps;  // --league-maps a,b,c: the maps the duel league and ladder draw from, empty for all
    int duelLadder = 0;           // --duel-ladder N: headless, N rounds for each pairing of computer levels
    int duelPractice = -1;        // --duel-practice N: the practice duel with practice weapon N, -1 for the menu's
    std::optional<Date> date;     // the local clock reads noon of this day for the whole run
    std::string input;            // replay the scripted input in this file
    std::string record;           // write the player's input to this file
    bool deliverNotifications = false;  // show the reminders that are due, then stop
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is valid
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace sk::app
