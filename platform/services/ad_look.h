// How the local network's test advertisements look (used by the network only).
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/render/rect.h"
#include "platform/services/ad_types.h"

namespace sk {

class Renderer;

namespace ad_look {

// A banner panel filling `r`.
void DrawBanner(Renderer& r, Rect area, AdSize size, const std::string& unitId);

// A full-screen test page.
struct Page {
    std::string title;        // "Interstitial", "Rewarded video", …
    std::string unitId;
    std::string status;       // the countdown line
    std::string hint;         // one smaller line under it, may be empty
    float progress = -1;      // 0..1 of the countdown bar; negative for no bar
    Color accent;
    Rect close;               // the close control
    bool closePressed = false;
};
void DrawPage(Renderer& r, Vec2 screen, const Page& page);

// Pixels per layout unit for a screen: 1 at 720 pixels on the short side.
float Scale(Vec2 screen);

}  // namespace ad_look
}  // namespace sk
