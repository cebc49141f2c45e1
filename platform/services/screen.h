// Size of the game's drawing surface in pixels. The render layer sets it when the window opens
// or changes; headless runs keep the default of 1280 x 720.
#pragma once

namespace sk {

class Screen {
public:
    static int width();    // pixels
    static int height();   // pixels
    static void SetSize(int width, int height);  // values below 1 are raised to 1
};

}  // namespace sk
