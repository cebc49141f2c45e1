#include "menu/weekly_reward.h"

#include "arena/battle_services.h"
#include "arena/chest_anim_open.h"
#include "arena/tapped_button.h"
#include "menu/today.h"
#include "platform/core/color.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/storage/store_transaction.h"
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
    // "weekDay4" is the day the calendar was last claimed and "dayNum2" the day number claimed
    // then; a visit only shows the next one, so a calendar left unclaimed comes back.
    const int stored = PlayerProfile::GetInt("dayNum2");
    if (TodayDayOfMonth() == PlayerProfile::GetInt("weekDay4")) {
        Object::Destroy(gameObject());
        return;
    }
    transform().SetPosition({0, 0});
    day = stored >= kDays || stored < 0 ? 1 : stored + 1;
    if (day != 1) arena::services::ShowBigBanner();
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
    // The day is used up with its reward, in one write: a quit or a kill leaves both or neither.
    StoreTransaction claim(PlayerProfile::Store());
    if (day == 5 || day == 10) {
        GameObject* chest = arena::SpawnChest(ChestOpen, -day - 100, false);
        auto* anim = chest ? chest->GetComponent<arena::ChestAnimOpen>() : nullptr;
        if (!anim) return;  // nothing to give: the day waits
        anim->Award();
    } else {
        GameObject* panel = Prefabs::Instantiate(dailyReward, transform().position(), transform().rotation());
        if (!panel || panel->SendMessage("DailyReward") == 0) return;
    }
    PlayerProfile::SetInt("weekDay4", TodayDayOfMonth());
    PlayerProfile::SetInt("dayNum2", day);
}

}  // namespace sk::menu
