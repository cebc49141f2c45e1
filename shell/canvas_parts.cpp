/*
 * Puts interface objects together from platform components. Fill and Label each add one component
 * to an object the caller supplies, and CaptionButton and DialogCard use them to build small
 * hierarchies. The returned pointer is the part the caller goes on working with.
 */
#include "shell/canvas_parts.h"

#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"

namespace sk::shell {

Image* Fill(GameObject* obj, Color c, std::shared_ptr<Sprite> sprite) {
    auto* img = obj->AddComponent<Image>();
    img->color = c;
    img->sprite = std::move(sprite);
    return img;
}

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
    // Stretched over the button, so the caption area follows whatever size the button has.
    text->AddComponent<RectTransform>()->Stretch();
    Label(text, caption, fontSize, Color::White(), true);
    return b;
}

GameObject* DialogCard(Transform* parent, Vec2 size, const std::string& title) {
    // The shadow is created before the card under the same parent, so it is drawn behind it, 8
    // units right and 12 down. It is a sibling: moving or destroying the returned card does not
    // affect it.
    Fill(RectTransform::CreatePinned("shadow", parent, {0.5f, 0.5f}, {8, -12}, size), Color(0, 0, 0, 0.35f), Sprite::RoundedBox(0.08f));
    GameObject* card = RectTransform::CreatePinned("card", parent, {0.5f, 0.5f}, {0, 0}, size);
    Fill(card, Color::Bytes(243, 236, 222), Sprite::RoundedBox(0.08f));
    // For a card of 1240 x 720 the title is centred 260 above the middle (360 - 100) and is 1100
    // wide.
    Label(RectTransform::CreatePinned("title", &card->transform(), {0.5f, 0.5f}, {0, size.y / 2 - 100}, {size.x - 140, 100}), title, 64,
          Color::Bytes(40, 48, 84), true);
    return card;
}

}  // namespace sk::shell
