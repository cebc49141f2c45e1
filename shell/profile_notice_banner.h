// The notice about a damaged or unsaveable profile, over the first screen the player sees: a
// card across the middle of the window that goes after a few seconds or at the first press.
#pragma once
#include <string>

namespace sk::shell {

// Puts the card up (it survives the first scene loads until it goes); nothing for an empty text.
void ShowProfileNotice(const std::string& text);

}  // namespace sk::shell
