// The first-start initialisation of the profile, run by the main menu on its creation before
// any menu component starts.
#pragma once

namespace sk {

// Unless "firstStart" holds the int 1 (or another non-zero int), writes the first-start values
// in their fixed order, as one transaction: "winCoef" 6, "RateTimer" -99999, "noads" 1,
// "DoWeapRew" -3; "MultiplayerMode" "multiplayer1v1"; "Name" "Player " and a number 3111..9877
// from the global random generator; "gold" 500, "gem" 5, "charLevel" 1, "s0" 1; item 1 of
// template 1, equipped; "StoryLevel" "1", "firstStart" 1, "rank" 99.
// It goes by what the profile holds, never over progress: a value already stored is kept (a
// profile imported without "firstStart", or one whose marker is damaged, loses nothing) and the
// starting weapon is issued only into an empty inventory. Returns true when the profile was new:
// the menu then reports "FirstTimeEvent" and sets up its first-day screen.
bool RunFirstStart();

}  // namespace sk
