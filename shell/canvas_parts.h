// Building blocks of screen-space pages (over RectTransform::CreatePinned): a label and a rounded
// button with a caption.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace sk

namespace sk::shell {

Text* Label(GameObject* obj, const std::string& s, float size, Color c = Color::White(), bool bold = false);
// A rounded button of `size` centred `pos` from the parent's centre, with a bold caption.
Button* CaptionButton(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& caption,
                      Color color, float fontSize = 40);

}  // namespace sk::shell
