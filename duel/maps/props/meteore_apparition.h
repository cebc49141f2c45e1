// The meteor shower every map carries, idle until a weapon's ultimate switches it on: while
// `Enable` is set, a meteor falls from high above a random point over the map at a steady
// rhythm. `OnMap` finds the map's spawner for the weapon that calls the shower.
#pragma once
#include <string>
#include <vector>

#include "duel/maps/props/createrrain.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Transform;
}

namespace sk::duel {

class MeteoreApparition final : public Component {
public:
    static constexpr const char* kObjectName = "PluieMeteore";  // up to 15 letters: kept inside the name, no memory per round
    static constexpr float kDropHeight = 40;   // world y where a meteor appears

    std::string bloc = "Meteore";            // template of the meteors
    int pooledAmount = 3;
    float fireTime = 10;                     // seconds between meteors
    float MinPosition = -15, MaxPosition = 15;   // x offsets from the spawner
    bool Enable = false;
    PropCopies blocs;

    void Fire();   // one tick of the shower

    // The running map's spawner, or null when it has none.
    static MeteoreApparition* OnMap();

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
};

// On a meteor: it falls through the sky and the map's ceiling and turns solid under it, so it
// strikes what is on the map.
class MeteoreChute final : public Component {
public:
    static constexpr float kFallSpeed = 8;   // units per second when it appears
    float solidBelow = 17;                   // world y under the ceiling

private:
    void OnEnable() override;
    void FixedUpdate() override;
};

namespace maps {
GameObject* BuildMeteore();
// The spawner over `map`, switched off.
GameObject* BuildMeteoreApparition(Transform* map);
}  // namespace maps

}  // namespace sk::duel
