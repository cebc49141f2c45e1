// Small builders for the art of battle scenes: sprites drawn by code on plain objects, solid
// scenery blocks and world texts.
#pragma once
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Sprite;
class TextMesh;
class Transform;
}  // namespace sk

namespace sk::arena::art {

// A child object (or root when `parent` is null) at local `position` drawing `sprite`.
GameObject* Shape(const std::string& name, Transform* parent, Vec2 position, std::shared_ptr<Sprite> sprite,
                  Color color, Vec2 size, int order);
// A solid static block of scenery: collider and sprite of one size, on the scenery layer.
GameObject* Block(const std::string& name, Transform* parent, Vec2 center, Vec2 size, Color color, int order,
                  float cornerFraction = 0.1f);
// A world text at local `position`; `height` is the em size in world units.
TextMesh* Label(const std::string& name, Transform* parent, Vec2 position, const std::string& text, float height,
                Color color, int order, bool bold = true);

}  // namespace sk::arena::art
