// Where things are on the screen, for layout checks: every advertisement on screen, every HUD
// element (objects marked HudElement) and every button (in-world buttons tagged "Button" and the
// canvases' buttons), as rectangles in window pixels. What lies wholly outside the window (put
// away at 999 or 9999) is left out.
#pragma once
#include <string>
#include <vector>

#include "platform/render/rect.h"

namespace sk {
class Engine;
}

namespace sk::app {

struct LayoutItem {
    std::string kind;  // "ad", "hud" or "button"
    std::string name;  // the object's name, or the advertisement's format
    Rect rect;         // pixels, origin bottom-left
};

std::vector<LayoutItem> CollectLayout(Engine& engine);

// {"window":[w,h],"items":[{"kind":…,"name":…,"rect":[left,bottom,right,top]},…]} in pixels from the
// window's lower-left corner; false when it cannot be written.
bool WriteLayoutReport(const std::string& file, Engine& engine);

}  // namespace sk::app
