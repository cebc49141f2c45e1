/*
 * Tests achievement goals against profile counters and pays each reward once. The profile keeps a
 * state under the goal's key: below 1 is not reached, 1 is reached and waiting, 2 is claimed.
 * Start moves a goal from the first state to the second and dresses the button to match; GetAchiv
 * moves it from 1 to 2 together with the payment.
 */
#include "menu/main/button_achivements.h"

#include "menu/main/menu.h"
#include "menu/menu_objects.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/store_transaction.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {

constexpr Color kClaimable{0, 0.7f, 0, 1};

// The third column is one less than the number in the caption, because the counter must be above
// it: "ach1" holds 20 and is reached at story level 21.
const AchievementGoal kGoals[] = {
    {"ach1", "StoryLevel", 20, 5000, 20, "Reach story level 21"},
    {"ach2", "StoryLevel", 35, 10000, 30, "Reach story level 36"},
    {"ach3", "StoryLevel", 50, 20000, 40, "Reach story level 51"},
    {"ach4", "StoryLevel", 65, 34000, 55, "Reach story level 66"},
    {"ach5", "StoryLevel", 80, 50000, 75, "Reach story level 81"},
    {"ach6", "StoryLevel", 100, 100000, 100, "Reach story level 101"},
    {"ach7", "SurvDeath", 4, 3000, 10, "Beat 5 in one survival"},
    {"ach8", "SurvDeath", 9, 6000, 15, "Beat 10 in one survival"},
    {"ach9", "SurvDeath", 14, 10000, 20, "Beat 15 in one survival"},
    {"ach10", "SurvDeath", 19, 15000, 30, "Beat 20 in one survival"},
    {"ach11", "SurvDeath", 24, 30000, 50, "Beat 25 in one survival"},
    {"ach12", "SurvDeath", 34, 50000, 70, "Beat 35 in one survival"},
};

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller does not own it.
const AchievementGoal* FindAchievementGoal(const std::string& key) {
    for (const AchievementGoal& g : kGoals)
        if (key == g.key) return &g;
    return nullptr;
}
int AchievementGoalCount() { return static_cast<int>(std::size(kGoals)); }
// The index is not checked; it must run from 0 to AchievementGoalCount() - 1.
const AchievementGoal& AchievementGoalAt(int index) { return kGoals[index]; }

bool AchievementReached(const AchievementGoal& goal) {
    const std::string counter = goal.counter;
    // The story level comes from its own accessor; other counters are read as plain profile
    // numbers.
    int value = counter == "StoryLevel" ? PlayerProfile::StoryLevel() : PlayerProfile::GetInt(counter);
    return value > goal.above;
}

void buttonAchivements::Start() {
    gameObject()->name = "b_achi";
    const AchievementGoal* goal = FindAchievementGoal(pref);
    if (!goal) {
        log::Warn("achievements: no goal \"", pref, "\"");
        return;
    }
    int state = PlayerProfile::GetInt(pref);
    if (state < 1) {
        if (AchievementReached(*goal)) {
            // Storing the state keeps the goal claimable at later starts without testing the
            // counter again.
            PlayerProfile::SetInt(pref, 1);
            if (locks) Object::Destroy(locks.get());
            Claimable();
        }
        return;
    }
    if (locks) Object::Destroy(locks.get());
    if (state == 2) {
        Claimed();
    } else if (state == 1) {
        Claimable();
        SetLocal(Named("redMarkerAchi"), {1.7f, -0.66f});
    }
}

void buttonAchivements::Claimable() {
    TintSprite(buttn.get(), kClaimable);
    gameObject()->tag = "Button";
}

void buttonAchivements::Claimed() {
    TintSprite(buttn.get(), kGreyedOut);
    // The reward picture is moved far up, not destroyed.
    SetLocal(img_reward.get(), {1.3f, 9999.15f});
}

void buttonAchivements::GetAchiv() {
    const AchievementGoal* goal = FindAchievementGoal(pref);
    // Only a reached, unclaimed goal pays: the tag gates the button, this keeps a stray call safe.
    if (!goal || PlayerProfile::GetInt(pref) != 1) return;
    {
        StoreTransaction claim(PlayerProfile::Store());  // paid and claimed together, never twice
        SetGoldGemKeys(goal->gold, goal->gems);
        PlayerProfile::SetInt(pref, 2);
    }
    // Passes zeros, since the reward is already written to the profile above.
    if (Menu* menu = Menu::Find()) menu->SetGoldGem(0, 0);
    if (sound) sound->Play();
    // Claimed does not touch the tag, so it is taken off here to stop further taps.
    gameObject()->tag = "Untagged";
    Claimed();
}

}  // namespace sk::menu
