// Which fighter is whose: each side keeps one colour for the whole duel (blue for the left
// fighter, red for the right one, as the duel menu shows them), whatever body colour the round
// drew. A marker floats over each fighter's head in that colour: "YOU" over the human of a
// one-player duel, "P1" and "P2" with two players, "CPU" over a computer-steered fighter.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
class TextMesh;
}  // namespace sk

namespace sk::duel {

// The colour of a side on its marker, health bar, victory counter and stick.
Color TeamColor(bool right);

// The marker's caption: `computer` when the computer steers the fighter.
std::string MarkerCaption(bool right, bool onePlayer, bool computer);

class FighterMarker final : public Component {
public:
    bool right = false;
    Ref<TextMesh> caption;
    Ref<SpriteRenderer> plate, pointer;   // the backing plate and the little arrow under it

private:
    void LateUpdate() override;
    void Show(bool on);
    Ref<GameObject> head_;
};

// Places both markers ("MarkerLeft", "MarkerRight") in the running arena.
void PlaceFighterMarkers();

}  // namespace sk::duel
