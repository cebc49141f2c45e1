// Tunes a story opponent once, on creation, from the story level: from level 17 on every
// opponent is strong (difficulty 9-10, a weapon from template 14 up) and its weapon and vitality
// bonuses grow with w = level - 16. The bot starts fighting at once, or, during the
// opening countdown, together with the player.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class SetBotStoryMode final : public Component {
public:
    int winCoef = 0;                   // w = "StoryLevel" - 16
    bool noweapon = false;             // no weapon is spawned

private:
    void Awake() override;
    void Update() override;       // the start, once the countdown has let the player go
    bool started_ = false;
};

}  // namespace sk::arena
