#include "shell/canvas_parts.h"

#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"

namespace sk::shell {

Text* Label(GameObject* obj, const std::string& s, float size, Color c, bool bold) {
    auto* t = obj->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->bold = bold;
    return t;
}

Button* CaptionButton(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& caption,
                      Color color, float fontSize) {
    GameObject* obj = RectTransform::CreatePinned(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = obj->AddComponent<Image>();
    img->sprite = Sprite::RoundedBox(0.25f);
    img->color = color;
    auto* b = obj->AddComponent<Button>();
    GameObject* text = GameObject::Create("label", &obj->transform());
    text->AddComponent<RectTransform>()->Stretch();
    Label(text, caption, fontSize, Color::White(), true);
    return b;
}

}  // namespace sk::shell
