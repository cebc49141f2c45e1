// Building blocks of screen-space pages (over RectTransform::CreatePinned): a label and a rounded
// button with a caption, and the card of a dialog.
#pragma once
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace sk

namespace sk::shell {

Image* Fill(GameObject* obj, Color c, std::shared_ptr<Sprite> sprite = nullptr);
Text* Label(GameObject* obj, const std::string& s, float size, Color c = Color::White(), bool bold = false);
// A rounded button of `size` centred `pos` from the parent's centre, with a bold caption.
Button* CaptionButton(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& caption,
                      Color color, float fontSize = 40);
// A cream card of `size` with a soft shadow, centred in `parent`; its title sits near the top.
// Returns the card, to which the caller adds the text and buttons.
GameObject* DialogCard(Transform* parent, Vec2 size, const std::string& title);

}  // namespace sk::shell
