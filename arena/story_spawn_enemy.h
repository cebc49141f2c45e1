// A story level's reserve opponent: hidden at the start, brought in at the spawn point farther
// from the player when the first opponent dies. At most two opponents fight, one after the other.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class StorySpawnEnemy final : public Component {
public:
    std::vector<Ref<GameObject>> Enemys;  // opponents' "_BodyMain"; [0] fights from the start
    Ref<GameObject> spawn1, spawn2;       // spawn points
    Ref<GameObject> hero;                 // the player's body
    int numEnemy = 0;                     // index of the opponent fighting now

    // Brings in the next opponent, unless the reserve has already come.
    void SpawnCheck();

private:
    void Awake() override;
    void Update() override;
};

}  // namespace sk::arena
