#include "menu/main/button_zfix.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::menu {

void ButtonZfix::Start() {
    if (speed == 0) speed = 0.3f;
    if (scale == 0) scale = 1.2f;
    start = transform().localScale();
    // Shrinking first from the top of the pulse keeps the button at its own size on average.
    transform().SetLocalScale(start * scale);
}

void ButtonZfix::Update() {
    Vec2 s = transform().localScale();
    float step = speed * Time::delta();
    float x = growing ? s.x + step : s.x - step;
    if (!growing && x <= start.x) {
        x = start.x;
        growing = true;
    } else if (growing && x >= start.x * scale) {
        x = start.x * scale;
        growing = false;
    }
    float ratio = start.x != 0 ? x / start.x : 1;
    transform().SetLocalScale({x, start.y * ratio});
}

}  // namespace sk::menu
