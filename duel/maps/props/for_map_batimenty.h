// A map piece that stays fixed until something touches it, then falls like any body.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class ForMapBatimenty final : public Component {
private:
    void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace sk::duel
