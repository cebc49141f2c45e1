// The shield bubble a fighter raises by holding the stick down: it grows from its base size to
// `sizeMax`; once near full size every weapon that strikes it stops its growth and wears it
// down by one unit. Its lifetime is the DestroyerManager beside it.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class DefendAbility final : public Component {
public:
    float baseSize = 0;           // the x scale on start
    float sizeMax = 6;            // target size
    float size = 0;
    float growFactor = 0.25f;     // growth per step
    bool attackedShield = false;  // a hit stopped the growth
    bool reachMaxSize = false;    // near full size: hits wear it

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Rescale();
};

}  // namespace sk::duel
