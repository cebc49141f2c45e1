// The reward screens of the main menu, drawn by code: the daily-reward panel "DailyReward" and the
// reward calendar "WeekReward" (panels that put themselves into view on start, so they belong at
// the scene's root, and fit themselves to the main camera's view), the spin wheel and the shop's
// offers (which fill a page of the menu's board, within 20 x 9 units around the page's origin).
#pragma once

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::menu {

// The templates the reward screens spawn: the chests, the calendar's day reward "dayReward" and
// the wheel's "EffectSpin" (idempotent).
void RegisterRewardTemplates();

GameObject* BuildDailyRewardPanel(Transform* parent = nullptr);
GameObject* BuildRewardCalendar(Transform* parent = nullptr);
// Fills the page object "400.Ruletka" (it gets the Spin): the wheel "spinCircle", the spin
// buttons "b_spin" / "b_freeSpin" on "spinCostPlane", and the input blocker "blockBottons".
void BuildSpinWheel(Transform* page);
// The shop's free chests (each once a day) and its priced chests, each offer a "b_shopItem".
void BuildFreeChests(Transform* page);
void BuildChestOffers(Transform* page);

}  // namespace sk::menu
