// What the three bot tunings (multiplayer, story, survival) share: their table rows, the random
// draws they are written in, and the steps that arm, dress and strengthen a bot.
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena {

class Stats;
class WeaponMain;

namespace bot_tuning {

constexpr int kLast = -1;  // in a span: the last weapon template or skin of the scene

// An inclusive span of integers, one drawn uniformly; kLast as `hi` (or `lo`) is the last entry.
struct Span {
    int lo = 0, hi = 0;
};

// One row of a tuning table: the bot's difficulty, weapon template, skin and hit-point change.
struct Row {
    Span difficulty, weapon, skin;
    float hp = 0;
};

float U(float a, float b);  // a + t (b - a), t uniform in [0, 1]: b may be below a
int R(int a, int b);        // a .. b - 1; a when b <= a
// A number from `s`, kLast read as `last`.
int Draw(Span s, int last);

// The row's difficulty into the BOT beside `body`, a copy of one of its weapon templates lying
// free at the body (unless `noweapon`), and one of its skins. Returns the weapon's WeaponMain,
// or null when none was spawned.
WeaponMain* ApplyRow(GameObject* body, const Row& row, bool noweapon);
// hp += x, then maxHp = hp.
void AddHp(Stats& stats, float x);
// The Stats on the fighter root of `body`, or null.
Stats* RootStats(GameObject* body);
// True once the battle's countdown has let the player's fighter go, or outside a battle.
bool FightHasStarted();

}  // namespace bot_tuning
}  // namespace sk::arena
