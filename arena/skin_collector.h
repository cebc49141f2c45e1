// The arena skin table on "_SkinCollector": parallel lists indexed by skin number. Sprites are
// drawn white and take their colour from the matching colour list.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace sk {
class GameObject;
class Sprite;
}

namespace sk::arena {

class SkinCollector final : public Component {
public:
    static constexpr const char* kObjectName = "_SkinCollector";
    // The SkinCollector of the running scene, or null.
    static SkinCollector* Find();

    std::vector<int> skinPrice;                      // gold
    std::vector<std::shared_ptr<Sprite>> head, body, hand, leg;
    std::vector<Color> headColor, bodyColor, handColor, legColor;  // tints of those sprites
    std::vector<std::string> skinName;
    std::vector<int> hpBonus;                        // hit points added in battle

    int count() const { return static_cast<int>(head.size()); }
    bool Has(int skin) const { return skin >= 0 && skin < count(); }
    // Puts skin `skn`'s sprites on a fighter: its "_BodyMain" takes `body`, and each child of
    // the root's "FOOT", "HAND" and "HEAD" parts takes `leg`, `hand` or `head`. No hit points.
    void Dress(GameObject* fighterRoot, int skn) const;
    // The skin an opponent wears when `skn` is asked for: never the one the player wears
    // ("curSkin"), so the hero is never mistaken for an opponent; the next skin stands in.
    int OpponentSkin(int skn) const;
};

}  // namespace sk::arena
