// The measuring tools' hand on a full-screen advertisement: once its countdown has run out (a
// rewarded video has paid by then), it taps the close button as a player does, so an autoplay
// run goes on past the ads the game shows. The advertisement itself is left as players see it.
#pragma once

namespace sk {
class InputSystem;
}

namespace sk::app {

class AdCloser {
public:
    // Call once a frame before the frame runs: presses the close button on one frame and lets
    // go of it on the next, through the same input queue a mouse or a finger feeds.
    void Frame(InputSystem& input);

private:
    bool pressing_ = false;
};

}  // namespace sk::app
