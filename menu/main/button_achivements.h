// One achievement button of the achievements screen: its goal is tested when the menu starts,
// and a reached goal pays its gold and gems once when claimed.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::menu {

// The twelve goals: "ach1".."ach6" on the story level, "ach7".."ach12" on the best survival.
struct AchievementGoal {
    const char* key;        // "ach1" .. "ach12"
    const char* counter;    // "StoryLevel" or "SurvDeath"
    int above;              // reached when the counter is above this
    int gold, gems;         // the reward
    const char* caption;    // what the button says
};
const AchievementGoal* FindAchievementGoal(const std::string& key);  // null for an unknown key
int AchievementGoalCount();
const AchievementGoal& AchievementGoalAt(int index);
bool AchievementReached(const AchievementGoal& goal);

class buttonAchivements final : public Component {
public:
    std::string pref;                    // "ach1" .. "ach12"
    Ref<GameObject> locks, buttn, img_reward;
    Ref<AudioSource> sound;              // the button's own sound

    void GetAchiv();

private:
    void Start() override;
    void Claimable();
    void Claimed();
};

}  // namespace sk::menu
