// The reward screens of the main menu, drawn by code: the daily-reward panel "DailyReward", the
// reward calendar "WeekReward", the spin-wheel page "400.Ruletka" and the shop's chest offers.
// Each builder makes its objects under the given parent (null: at the scene's root); the panels
// that put themselves into view on start ("DailyReward", "WeekReward") belong at the root. The
// pages are laid out for a view about 26 x 15 units around their parent's origin.
#pragma once

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::menu {

// The templates the reward screens spawn: the chests, the calendar's day reward "dayReward" and
// the wheel's "EffectSpin" (idempotent).
void RegisterRewardTemplates();

GameObject* BuildDailyRewardPanel(Transform* parent);
GameObject* BuildRewardCalendar(Transform* parent);
// The wheel with "spinCircle", the spin buttons "b_spin" / "b_freeSpin" on "spinCostPlane", and
// the input blocker "blockBottons".
GameObject* BuildSpinPage(Transform* parent);
// The offers of the day (free once a day) and the priced chests, each a "b_shopItem".
GameObject* BuildOffersOfTheDay(Transform* parent);
GameObject* BuildChestOffers(Transform* parent);

}  // namespace sk::menu
