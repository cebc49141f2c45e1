/*
 * Turns the command-line arguments into an Options value, or into one error message, and builds
 * the help text. ParseOptions walks the arguments from left to right, and an option with a value
 * also consumes the argument after it. The small parsers in the unnamed namespace check the
 * numbers, pairs, lists and dates. Parsing ends at the first bad argument, and rules that join two
 * options wait until the loop is over. The weapon, accessory and practice limits come from the
 * duel catalogues, so the checks follow those lists.
 */
#include "app/options.h"

#include <charconv>
#include <sstream>

#include "duel/menu/accessory_catalogue.h"
#include "duel/weapons/catalogue.h"
#include "duel/weapons/practice.h"

namespace sk::app {
namespace {
// Succeeds only when the whole text is one number that fits T: "12x" stops at the x and fails, as
// do "", " 12" and "+12". A minus sign is accepted only when T is signed. `out` is already written
// when trailing characters cause the refusal, so a false result does not mean it is unchanged.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM-DD", a day that exists in the calendar.
// "L" or "L,R", each a whole number from 0 to `max`; "L" sets both.
bool ParsePair(const std::string& text, int max, int& left, int& right) {
    // Without a comma this is npos, and substr(0, npos) then takes the whole text, so "7" gives l
    // = r = "7".
    const size_t comma = text.find(',');
    // Only the first comma splits. "3,5,7" leaves "5,7" for the right side, which ParseNumber
    // refuses, and "3," leaves an empty right side, which fails too.
    const std::string l = text.substr(0, comma), r = comma == std::string::npos ? l : text.substr(comma + 1);
    // `left` and `right` may be changed even when this returns false, which is why the callers
    // pass locals and copy them only on success.
    return ParseNumber(l, left) && ParseNumber(r, right) && left >= 0 && left <= max && right >= 0 && right <= max;
}

// A comma-separated list of map indexes a duel can be played on (0 to 31, not the random 21).
bool ParseMapList(const std::string& text, std::vector<int>& out) {
    // Starting empty makes a repeated option replace the earlier list rather than extend it. On
    // failure the list keeps the entries read before the bad one. Duplicates are kept, so "3,3"
    // gives two entries.
    out.clear();
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        int n = 0;
        // For the last item `comma` is npos, and npos - from is still larger than what remains, so
        // substr stops at the end of the text. An empty item, as in "3,,5", fails in ParseNumber.
        if (!ParseNumber(text.substr(from, comma - from), n) || n < 0 || n > 31 || n == 21) return false;
        out.push_back(n);
        if (comma == std::string::npos) return true;
        // After a trailing comma `from` equals text.size(), which substr still allows. The next
        // pass then reads an empty item and refuses the list.
        from = comma + 1;
    }
}

// Writes the fields of `out` as it goes, so they mean something only when it returns true.
bool ParseDate(const std::string& text, Date& out) {
    // The length is tested first, so that indexes 4 and 7 exist. It also forces leading zeros:
    // "2024-1-5" is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    // A two-character field may still hold a sign: "2024--5-01" reads month -5, which the range
    // check below turns away.
    if (!ParseNumber(text.substr(0, 4), out.year) || !ParseNumber(text.substr(5, 2), out.month) ||
        !ParseNumber(text.substr(8, 2), out.day))
        return false;
    // February has 29 here whatever the year; the leap test at the end removes the 29th from
    // ordinary years.
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before the day, because it indexes kDays: month 0 would read in
    // front of the table.
    if (out.year < 1970 || out.month < 1 || out.month > 12 || out.day < 1 || out.day > kDays[out.month - 1]) return false;
    // 2024 divides by 4 and not by 100, so it is a leap year. 2100 divides by 100 but not by 400,
    // so 2100-02-29 is refused, while 2000-02-29 passes.
    bool leap = (out.year % 4 == 0 && out.year % 100 != 0) || out.year % 400 == 0;
    return !(out.month == 2 && out.day == 29 && !leap);
}

// The --duel-weapons line lists the weapons in the game from the catalogue, wrapped as the
// other lines are.
std::string DuelWeaponsHelp() {
    // Reading the sentence back through a stream splits it at white space, so the wrapping works
    // for whatever length HelpList() has.
    std::istringstream words("force the duel weapons by code (" + duel::catalogue::HelpList() +
                             "; 0 draws one at random every round); L,R sets the sides apart");
    // `width` counts the characters on the current line and starts at the 22 of this heading.
    std::string out = "  --duel-weapons L[,R]", word;
    size_t width = out.size();
    while (words >> word) {
        // A line holds at most 99 characters: at width 90 an 8-letter word still fits, a 9-letter
        // one moves down. The comma keeps both assignments under the `if`. The 21 spaces plus the
        // space added before each word start the text in column 22, in line with the other
        // options.
        if (width + 1 + word.size() > 99) out += "\n" + std::string(21, ' '), width = 21;
        out += ' ' + word;
        width += 1 + word.size();
    }
    return out + "\n";
}
}  // namespace

// Joins fixed text with the weapon and practice lists from their catalogues. The other ranges,
// defaults and accessory names are typed in here, so a changed limit in ParseOptions has to be
// changed here by hand.
std::string Usage() {
    // The literals up to the first + are one literal to the compiler. Wrapping them in std::string
    // lets + append the strings the help functions return.
    return std::string("Usage: skirmora [options]\n"
           "  --headless          run without a window or sound, with fixed 1/60 s frames\n"
           "  --scene NAME        open scene NAME first (default firstScene)\n"
           "  --autoplay          the hero fights by itself (a test and demo aid); a headless run\n"
           "                      stops when the battle ends and reports its result\n"
           "  --frames N          stop after N frames (headless runs default to 600, or five\n"
           "                      minutes of play with --autoplay)\n"
           "  --seed S            seed the random generator (same seed, same game)\n"
           "  --screenshot FILE   save the last frame as a PNG file\n"
           "  --stats             add the time per frame, the present included (median and 99th\n"
           "                      percentile, in ms), the present's 99th percentile, the overdraw\n"
           "                      (screens of pixels drawn a frame) and the peak memory (MB) to the\n"
           "                      JSON line; windowed runs print the line too, when the window closes\n"
           "  --fps N             cap a window's frame rate at N (default: the display's rate when\n"
           "                      presenting does not wait for it)\n"
           "  --profile PATH      use the profile file PATH instead of the one in the data folder\n"
           "  --export-profile FILE  write every profile key to the JSON file FILE and stop\n"
           "  --import-profile FILE  replace the profile with the JSON file FILE and stop\n"
           "                      (the profile it replaces is exported next to it first)\n"
           "  --window WxH        window size in pixels (headless: the frame's), 1280x720 if not given\n"
           "  --layout-report FILE  at the end, write the screen rectangles of the HUD, the buttons and\n"
           "                      the advertisements to the JSON file FILE\n"
           "  --campaign N        with --headless: play N story battles in a row from the profile,\n"
           "                      each with --autoplay, spending between them as a player would;\n"
           "                      prints one JSON line per battle and a summary (a balancing tool)\n"
           "  --duel-map N        play the duel on map index N (0 to 31; 21 draws one at random),\n"
           "                      or -1 for a survival run on the generated course\n"
           "  --ai-level L[,R]    level 0 to 9 of the duel's computer opponent; L,R sets the left\n"
           "                      and right fighters' levels apart (with --autoplay both fight)\n"
           "  --rounds N          a headless duel stops after N rounds (default 1)\n"
           "  --duel-match N      the duel is a match to N won rounds (3 or 5; 0 endless, the default);\n"
           "                      a headless duel also stops once its match is won\n") +
           DuelWeaponsHelp() +
           "  --duel-accessories L[,R] the accessories the duel fighters wear, by number (0 none, 1 headband,\n"
           "                      2 cap, ... 11 pirate hat); locked ones are not worn; L,R sets the sides apart\n"
           "  --duel-practice N   the practice duel: two humans on one device, both with practice weapon N\n"
           "                      (" + duel::practice::HelpList() + "); the duel menu's Practice button\n" +
           "  --duel-league N     with --headless: N computer-against-computer duel rounds for every\n"
           "                      pair of duel weapons; a JSON line per pair and a league table\n"
           "                      by weapon and by map (--ai-level L[,R] sets the levels, 5 if not given)\n"
           "  --league-maps A,B,C  the maps the league and the ladder draw their rounds from (indexes\n"
           "                      0 to 31 but 21); --duel-map N plays them all on map N; all maps if not given\n"
           "  --duel-ladder N     with --headless: N computer-against-computer duel rounds, random\n"
           "                      weapons and maps, for each pairing of levels L+2 against L and 9 against 0;\n"
           "                      a JSON line per pairing with the higher level's win rate and the draws\n"
           "  --date YYYY-MM-DD   play on that day: the clock reads its noon for the whole run\n"
           "                      (daily rewards, the calendar and the free spin follow it)\n"
           "  --input FILE        replay the input events of FILE (one JSON object a line,\n"
           "                      see README); a recording's seed and scene are used unless given\n"
           "  --record FILE       write your input to FILE in the --input format\n"
           "                      (with --input or --record every frame is exactly 1/60 s)\n"
           "  --deliver-notifications  show the reminders that are due on the desktop and stop\n"
           "                      (for a timer while the game is closed; with --headless they are\n"
           "                      only logged)\n"
           "  --help              show this text\n"
           "  --version           show the version\n"
           "A headless run ends by printing one line of JSON: scene, frames, seed and a digest of\n"
           "every object's transform, so that two runs can be compared, and the scene open at the\n"
           "end (scene_end); with --autoplay also the result (victory, defeat, or none when the\n"
           "frame limit came first) and its game seconds; a duel adds its rounds, each side's\n"
           "wins, each round's game seconds and how it ended (round_ends), and counts of what\n"
           "the weapons' effects did (portal_carries, portal_passes, axe_throws, axe_returns).\n";
}

// `args` must start with the first option, since a program name in front would be reported as an
// unknown option. When an option is repeated, the later value wins. On error the options read so
// far stay in the result, so `error` has to be looked at first. --help does not end the parsing: a
// bad argument after it still gives an error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves `i` onto it, so the loop does not read it
        // as an option. `a` stays bound to the option's own name. The pointer returned points into
        // `args`.
        auto value = [&](const char* what) -> const std::string* {
            // Only a double dash at the start marks another option. "--duel-map -1" therefore
            // works, while "--scene --headless" reports that --scene needs a scene name.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--deliver-notifications") o.deliverNotifications = true;
        else if (a == "--scene") {
            if (auto* v = value("a scene name")) o.scene = *v;
        } else if (a == "--frames") {
            if (auto* v = value("a number of frames")) {
                // Parsing into a local leaves the default of -1 in place unless the value is
                // accepted. 0 frames is allowed, but a typed -1 is not.
                long n = 0;
                if (!ParseNumber(*v, n) || n < 0) r.error = "--frames needs a whole number of frames, not \"" + *v + "\"";
                else o.frames = n;
            }
        } else if (a == "--fps") {
            if (auto* v = value("a number of frames a second")) {
                int n = 0;
                // The lower limit of 1 leaves 0 to mean that no cap was given.
                if (!ParseNumber(*v, n) || n < 1 || n > 1000) r.error = "--fps needs a whole number from 1 to 1000, not \"" + *v + "\"";
                else o.fps = n;
            }
        } else if (a == "--seed") {
            if (auto* v = value("a number")) {
                // An unsigned type makes ParseNumber refuse a minus sign and still take the full
                // 64-bit range. Since o.seed is optional, a given seed of 0 differs from no seed.
                uint64_t s = 0;
                if (!ParseNumber(*v, s)) r.error = "--seed needs a non-negative whole number, not \"" + *v + "\"";
                else o.seed = s;
            }
        } else if (a == "--campaign") {
            if (auto* v = value("a number of battles")) {
                // Parses straight into the option, so a refused -3 stays there and only `error`
                // tells that it is not valid.
                if (!ParseNumber(*v, o.campaign) || o.campaign < 1)
                    r.error = "--campaign needs a positive whole number of battles, not \"" + *v + "\"";
            }
        } else if (a == "--duel-map") {
            if (auto* v = value("a map index")) {
                int n = 0;
                // -1 is let through for the survival course, but -2 is not, as it is the default
                // that leaves the choice to the menu. Map 21 is accepted here, unlike in
                // --league-maps.
                if (!ParseNumber(*v, n) || n < -1 || n > 31)
                    r.error = "--duel-map needs a map index from -1 (survival) to 31, not \"" + *v + "\"";
                else o.duelMap = n;
            }
        } else if (a == "--ai-level") {
            if (auto* v = value("a level, or two as L,R")) {
                int l = 0, rr = 0;
                // "7" gives both sides level 7, and "7,3" gives the left 7 and the right 3. The
                // comma in the `else` below stores both as one statement. A typed -1 is refused,
                // so it can only mean that no level was given.
                if (!ParsePair(*v, 9, l, rr))
                    r.error = "--ai-level needs a level from 0 to 9, or two as L,R, not \"" + *v + "\"";
                else o.aiLeft = l, o.aiRight = rr;
            }
        } else if (a == "--rounds") {
            if (auto* v = value("a number of rounds")) {
                int n = 0;
                if (!ParseNumber(*v, n) || n < 1) r.error = "--rounds needs a whole number of rounds from 1, not \"" + *v + "\"";
                else o.rounds = n;
            }
        } else if (a == "--duel-match") {
            if (auto* v = value("a number of won rounds")) {
                int n = 0;
                // 0 is a real choice, an endless match, so the default for an option not given is
                // -1.
                if (!ParseNumber(*v, n) || (n != 0 && n != 3 && n != 5))
                    r.error = "--duel-match needs 3, 5 or 0 (endless), not \"" + *v + "\"";
                else o.duelMatch = n;
            }
        } else if (a == "--duel-weapons") {
            if (auto* v = value("a weapon code, or two as L,R")) {
                int l = 0, rr = 0;
                // The limit is inclusive, so codes run from 0 to kCodes itself, with 0 as the
                // random draw.
                if (!ParsePair(*v, duel::catalogue::kCodes, l, rr))
                    r.error = "--duel-weapons needs a weapon code from 0 to " + std::to_string(duel::catalogue::kCodes) +
                              ", or two as L,R, not \"" + *v + "\"";
                else o.weaponLeft = l, o.weaponRight = rr;
            }
        } else if (a == "--duel-accessories") {
            if (auto* v = value("an accessory number, or two as L,R")) {
                // Numbers start at 0, so the last one is the size less one. The cast comes before
                // the subtraction, so an empty list would give -1 and refuse every number instead
                // of wrapping round.
                const int last = static_cast<int>(duel::Accessories().size()) - 1;
                int l = 0, rr = 0;
                if (!ParsePair(*v, last, l, rr))
                    r.error = "--duel-accessories needs an accessory number from 0 to " + std::to_string(last) +
                              ", or two as L,R, not \"" + *v + "\"";
                else o.accessoryLeft = l, o.accessoryRight = rr;
            }
        } else if (a == "--duel-practice") {
            if (auto* v = value("a practice weapon number")) {
                // Used only in the message; Find decides what is accepted. There is no "less one"
                // here because practice numbers start at 1.
                const int last = static_cast<int>(duel::practice::Slots().size());
                // The order matters: Find looks up the number that ParseNumber has just stored in
                // the option.
                if (!ParseNumber(*v, o.duelPractice) || !duel::practice::Find(o.duelPractice))
                    r.error = "--duel-practice needs a practice weapon number from 1 to " + std::to_string(last) +
                              ", not \"" + *v + "\"";
            }
        } else if (a == "--duel-league") {
            if (auto* v = value("a number of rounds")) {
                if (!ParseNumber(*v, o.duelLeague) || o.duelLeague < 1)
                    r.error = "--duel-league needs a positive whole number of rounds, not \"" + *v + "\"";
            }
        } else if (a == "--duel-ladder") {
            if (auto* v = value("a number of rounds")) {
                if (!ParseNumber(*v, o.duelLadder) || o.duelLadder < 1)
                    r.error = "--duel-ladder needs a positive whole number of rounds, not \"" + *v + "\"";
            }
        } else if (a == "--league-maps") {
            if (auto* v = value("map indexes as A,B,C")) {
                // Fills the option directly, so a refused list may leave its first few maps
                // behind.
                if (!ParseMapList(*v, o.leagueMaps))
                    r.error = "--league-maps needs map indexes from 0 to 31 (not 21) as A,B,C, not \"" + *v + "\"";
            }
        } else if (a == "--screenshot") {
            if (auto* v = value("a file name")) o.screenshot = *v;
        } else if (a == "--window") {
            if (auto* v = value("a size such as 1280x720")) {
                // Splits at the first small x. "1280x" and "x720" leave an empty side and
                // "1280x720x2" leaves "720x2", all of which fail in ParseNumber.
                size_t x = v->find('x');
                int w = 0, h = 0;
                if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                    w < 320 || h < 240 || w > 8192 || h > 8192)
                    r.error = "--window needs WIDTHxHEIGHT in pixels from 320x240 to 8192x8192, not \"" + *v + "\"";
                else {
                    o.windowWidth = w;
                    o.windowHeight = h;
                }
            }
        } else if (a == "--layout-report") {
            if (auto* v = value("a file name")) o.layoutReport = *v;
        } else if (a == "--profile") {
            if (auto* v = value("a file path")) {
                // An empty path is what Options holds when --profile is not given, so accepting
                // one would make the option look absent.
                if (v->empty()) r.error = "--profile needs a file path, not an empty one";
                else o.profile = *v;
            }
        } else if (a == "--export-profile" || a == "--import-profile") {
            if (auto* v = value("a file name")) {
                // The check after the loop treats an empty name as "not given", so one is refused
                // here. Both options share this branch, and the conditional below picks the field
                // to fill.
                if (v->empty()) r.error = a + " needs a file name, not an empty one";
                else (a == "--export-profile" ? o.exportProfile : o.importProfile) = *v;
            }
        } else if (a == "--date") {
            if (auto* v = value("a day as YYYY-MM-DD")) {
                Date d;
                // ParseDate may leave a half-read day in `d`, so it is copied to the option only
                // when valid.
                if (!ParseDate(*v, d)) r.error = "--date needs a calendar day as YYYY-MM-DD, not \"" + *v + "\"";
                else o.date = d;
            }
        } else if (a == "--input") {
            if (auto* v = value("a file name")) o.input = *v;
        } else if (a == "--record") {
            if (auto* v = value("a file name")) o.record = *v;
        } else {
            // Also catches plain words, since no argument is read by its position alone.
            r.error = "unknown option \"" + a + "\"";
        }
        // Returning at once keeps the first error; a later bad argument would overwrite it.
        if (!r.error.empty()) return r;
    }
    // These rules wait until every argument is read, so "--campaign 3 --headless" works in either
    // order. The else-if chain reports only the first rule broken.
    if (!o.exportProfile.empty() && !o.importProfile.empty())
        r.error = "--export-profile and --import-profile cannot be used together";
    else if (o.campaign > 0 && !o.headless)
        r.error = "--campaign runs only with --headless";
    else if (o.duelLeague > 0 && !o.headless)
        r.error = "--duel-league runs only with --headless";
    else if (o.duelLadder > 0 && !o.headless)
        r.error = "--duel-ladder runs only with --headless";
    return r;
}

}  // namespace sk::app
