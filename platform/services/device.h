// Facts about the machine the game runs on.
#pragma once

namespace sk {

class Device {
public:
    // Physical memory in megabytes (1 MB = 1048576 bytes); 0 when it cannot be told.
    static int SystemMemoryMB();
    // Replaces the measured value, e.g. to play a small phone in a test; negative clears it.
    static void SetSystemMemoryOverride(int megabytes);
    // A touch screen is attached (SDL knows a touch device); false without a window.
    static bool HasTouchScreen();
};

}  // namespace sk
