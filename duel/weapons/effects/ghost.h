// The ghost: a fighter made translucent and intangible. Its body parts move from their side's
// body layer to the intangible one (passing through fighters) and fade; made solid again, they
// go back. Parts already on another layer (a part some other effect holds) are left as they are.
#pragma once

namespace sk {
class GameObject;
}  // namespace sk

namespace sk::duel {
class BattleGameManager;
}  // namespace sk::duel

namespace sk::duel::weapons {

constexpr float kGhostAlpha = 0.35f;

// `fighter` is the fighter's root ("Perso"), `right` its side; in a two-player survival run
// both fighters stand on the left body layer.
void SetGhost(GameObject* fighter, bool right, const BattleGameManager* manager, bool on, float alpha = kGhostAlpha);

}  // namespace sk::duel::weapons
