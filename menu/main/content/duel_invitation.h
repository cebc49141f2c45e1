// The invitation to the challenge duel (PopUppanelScript) over the main menu: "PopUp", with
// "b_changeScene" (to the duel) and "b_nothanks". It comes when the player is back from a won
// battle past the two lessons, once the day's reward panels are out of the way, at most once a run (a "no thanks" is not asked again until the
// next start), and never again once accepted ("Pop" = 1). A first start, the lessons and a
// menu opened any other way never see it.
#pragma once

namespace sk {
class GameObject;
}

namespace sk::menu {

inline constexpr const char* kInvitationName = "PopUp";

// Places the invitation when it is due; null otherwise.
GameObject* PlaceDuelInvitation();
// Whether this run has shown it already (tests start a new run by clearing it).
bool& DuelInvitationOffered();

}  // namespace sk::menu
