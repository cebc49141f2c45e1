/*
 * Advances the reward calendar once per visit day and pays when "b_getRewards" is tapped. Start
 * either destroys the object, if today was already counted, or stores the new day and colours the
 * board; Update then waits for the tap, pays through GetRewards and closes the calendar.
 */
#include "menu/weekly_reward.h"

#include "arena/battle_services.h"
#include "arena/chest_anim_open.h"
#include "arena/tapped_button.h"
#include "menu/today.h"
#include "platform/core/color.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
void Tint(const std::string& name, Color c) {
    GameObject* g = GameObject::Find(name);
    if (auto* r = g ? g->GetComponent<SpriteRenderer>() : nullptr) r->color = c;
}
}  // namespace

const MessageTable* weeklyReward::messages() const {
    static const MessageTable table{
        {"GetRewards", &weeklyReward::GetRewards},
        {"ColorPlaneDay", &weeklyReward::ColorPlaneDay},
    };
    return &table;
}

void weeklyReward::Start() {
    day = PlayerProfile::GetInt("dayNum2");
    const int today = TodayDayOfMonth();
    if (today == PlayerProfile::GetInt("weekDay4")) {
        Object::Destroy(gameObject());
        return;
    }
    transform().SetPosition({0, 0});
    PlayerProfile::SetInt("weekDay4", today);
    // Day 10 is followed by 1, and day 4 by 5. The step is stored as soon as the calendar appears,
    // so a day counts even if its reward is not taken, and missed dates do not skip any.
    if (day >= kDays) {
        day = 1;
        PlayerProfile::SetInt("dayNum2", 1);
    } else {
        day += 1;
        PlayerProfile::SetInt("dayNum2", day);
        arena::services::ShowBigBanner();
    }
    ColorPlaneDay();
}

void weeklyReward::ColorPlaneDay() {
    // On day 4, d1 to d3 turn yellow and d4 green; later days keep their own colour.
    for (int i = 1; i < kDays; ++i)
        if (i < day) Tint("d" + std::to_string(i), Color(1, 1, 0, 1));
    Tint("d" + std::to_string(day), Color(0, 1, 0, 1));
    GameObject* marker = GameObject::Find("d" + std::to_string(day));
    GameObject* selecter = GameObject::Find("daySelecter");
    if (marker && selecter) selecter->transform().SetPosition(marker->transform().position());
}

void weeklyReward::Update() {
    GameObject* button = arena::TappedButton();
    if (!button || button->name != "b_getRewards") return;
    // Paying comes before Destroy because GetRewards places the panel at this object's transform.
    GetRewards();
    arena::services::HideBigBanner();  // it belongs to the calendar
    Object::Destroy(gameObject());
}

void weeklyReward::GetRewards() {
    if (day == 5 || day == 10) {
        arena::SpawnChest(ChestOpen, -day - 100, false);
        return;
    }
    GameObject* panel = Prefabs::Instantiate(dailyReward, transform().position(), transform().rotation());
    if (panel) panel->SendMessage("DailyReward");
}

}  // namespace sk::menu
