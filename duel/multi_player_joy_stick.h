// The duel camera: it follows the two fighters and zooms out as they move apart.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class MultiPlayerJoyStick final : public Component {
public:
    Ref<GameObject> Joueur, Joueur2;     // the left and right fighters' torsos
    float tailleCamera = 11.69f;         // orthographic size on start
    float delay = 0;                     // x offset of the target
    float TwoPlayerFocusValue = 9;       // smallest size in two-player survival

    // Where the camera heads, its follow factors along x and y, and its size (or the current
    // one), for fighters at `j1` and `j2`.
    struct Aim {
        Vec2 target;
        Vec2 factor;
        float size;
    };
    static Aim AimFor(Vec2 j1, Vec2 j2, bool survival, bool onePlayer, float delay, float focus, float size);

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::duel
