// The survival course, generated at the start of every run: along the ground a row of rising,
// flat and falling stairs with wide gaps after each fall, three rows of floating platforms
// above, and jump pads on the flat stairs and on most platforms. It also counts the revives
// the end panel still offers.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk::duel {

class SurvivorMapGeneration final : public Component {
public:
    static constexpr float kEnd = 240;          // rows stop once their next x reaches this
    static constexpr float kStep = 17.66f;      // width of one ground piece
    static constexpr float kPadOnStair = 5.4f, kPadOnPlatform = 4.7f;

    std::string EscalierMonte = "EscalierMonte", EscalierStable = "EscalierStable",
                EscalierDescend = "EscalierDescend", Plateform = "Plateform", Propulseur = "Propulseur";
    int TypeObject = 1;                         // next ground piece: 1 rising, 2 flat, 3 falling
    float profond = 6.1f;                       // depth of every piece
    float escalierHauteur = 1.5f;               // height of the ground row
    float separationEntreElement = kStep;       // x of the next ground piece
    float separationEntreElement1 = 0, separationEntreElement2 = 0, separationEntreElement3 = 0;
    float separationHauteurElement1 = 15, separationHauteurElement2 = 30, separationHauteurElement3 = 45;
    int NumberReset = 1;                        // revives for a rewarded video still offered

    // The three steps of the generation, in the order Start runs them.
    void StartRows();
    void GroundRow();
    void PlatformRows();

private:
    void Start() override;
    void Spawn(const std::string& name, Vec2 at, bool quarterTurn = false);
};

}  // namespace sk::duel
