// Icons of the arena's currencies, drawn from shapes: gold, gems, the six crafting materials,
// the five runes and the upgrade scroll. End screens and the menu's pages draw the same ones.
#pragma once
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace sk {
class Sprite;
class Transform;
}  // namespace sk

namespace sk::arena::art {

// A five-pointed star polygon around the pivot.
std::shared_ptr<Sprite> Star(float outer, float inner);

// The icon of the currency stored under profile key `key`, `s` units tall, centred on local
// `at` under `parent`; parts use sorting orders from `order` to `order` + 2. Unknown keys draw
// nothing.
void CurrencyIcon(const std::string& key, Transform* parent, Vec2 at, float s, int order);

}  // namespace sk::arena::art
