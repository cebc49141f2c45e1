// Quitting: game code asks, the main loop reads the flag at the end of the frame and exits.
#pragma once

namespace sk {

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void CancelQuit();  // for tests and for a loop that runs again after a quit
};

}  // namespace sk
