// Survival's opponents, on "_MainConfig" beside MainConfig: one at the start and a new one
// after every kill, at "resp2" when the player is at the far left (x < -27), else at "resp1".
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class survivalRespawn final : public Component {
public:
    static constexpr float kFarLeft = -27;  // world x

    std::string botPrefab = "survivalBot";  // opponent template, carrying SetBotSurvival
    Ref<GameObject> HERO;              // the player's body
    Ref<GameObject> resp;              // the spawn point chosen last
    int death = 0, oldDeath = 0;       // kills now and at the last frame
    bool needResp = false;             // an opponent is due

    // The spawn point for a player body at `heroPosition`: "resp2" or "resp1".
    static const char* SpawnPointName(Vec2 heroPosition);

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
