// The short line that says why a press changed nothing ("Not enough gems"): a dark card across
// the middle of the screen for 1.6 seconds of real time (a paused screen still lets it go). A new
// one replaces the one showing; it takes no presses.
#pragma once
#include <string>

namespace sk::menu {

constexpr const char* kRefusalNoticeName = "refusalNotice";  // its root object; the text is its "text"

void ShowRefusal(const std::string& reason);
// The reason showing now, or "" when none is.
std::string ShownRefusal();

// The reason for a currency: "Not enough gold", "Not enough gems", "Not enough wood", …
std::string NotEnough(const std::string& what);

}  // namespace sk::menu
