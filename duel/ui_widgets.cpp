/*
 * Creates a button or a text as a pinned object and returns its component, with the button built
 * from a rounded image, a centred label and the caller's click handler.
 */
#include "duel/ui_widgets.h"

#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"

namespace sk::duel::ui {

Button* LabelButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& caption, std::function<void()> onClick, Color face) {
    GameObject* g = RectTransform::CreatePinned(name, parent, anchor, position, size);
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::RoundedBox(0.3f);
    img->color = face;
    auto* b = g->AddComponent<Button>();
    // The label covers the whole button, and its font size is 42 percent of the height with the
    // fraction dropped: a height of 60 gives 25.
    Label("caption", &g->transform(), {0.5f, 0.5f}, {0, 0}, size, caption, static_cast<int>(size.y * 0.42f));
    b->onClick.AddListener(std::move(onClick));
    return b;
}

Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size, const std::string& text,
            int fontSize, Color color) {
    auto* t = RectTransform::CreatePinned(name, parent, anchor, position, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = true;
    t->color = color;
    return t;
}

}  // namespace sk::duel::ui
