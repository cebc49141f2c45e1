// Interface pieces the duel's screens share: a labelled button and a text.
#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class Button;
class Text;
class Transform;
}  // namespace sk

namespace sk::duel::ui {

// A rounded button pinned at `anchor` of `parent`, `position` reference units from it.
Button* LabelButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& caption, std::function<void()> onClick,
                    Color face = Color(0.12f, 0.14f, 0.22f, 0.85f));
Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size, const std::string& text,
            int fontSize, Color color = Color::White());

}  // namespace sk::duel::ui
