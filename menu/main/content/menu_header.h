// The main menu's header, an interface bar across the top of the screen: the player's name
// ("InputField"), the multiplayer record ("t_rankPlace", "t_wins", "t_lose"), and gold and gems
// ("CoinText", "DiamondText") with their shop buttons ("b_buyMoney"), and the challenge duel's
// entry ("b_challenge") under them.
#pragma once

namespace sk::menu {

class Menu;

void BuildMenuHeader(Menu& menu);

}  // namespace sk::menu
