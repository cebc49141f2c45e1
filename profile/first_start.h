// The first-start initialisation of the profile, run by the main menu on its creation before
// any menu component starts.
#pragma once

namespace sk {

// When "firstStart" reads 0, writes the first-start values in their fixed order: "winCoef" 6,
// "RateTimer" -99999, "noads" 1, "DoWeapRew" -3; "MultiplayerMode" "multiplayer1v1"; "Name"
// "Player " and a number 3111..9877 from the global random generator; "gold" 500, "gem" 5,
// "charLevel" 1, "s0" 1; item 1 of template 1, equipped; "StoryLevel" "1", "firstStart" 1,
// "rank" 99. Returns true when it ran: the menu then reports "FirstTimeEvent" and sets up its
// first-day screen. A profile whose "firstStart" is stored with another kind is left alone.
bool RunFirstStart();

}  // namespace sk
