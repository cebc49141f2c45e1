// Marks the sheet of a pop-up: a collider over the whole view, drawn under the pop-up's own
// parts. While it lies under the pointer, a press reaches only the objects of its pop-up (the
// sheet's parent and everything under it), and the sheet itself answers no press: the screen
// beneath is never pressed through an open pop-up (tapped_button.h).
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class ModalSheet final : public Component {
public:
    bool blocksAll = false;  // the pop-up's own objects are blocked too (a screen that waits for its animation)
};

}  // namespace sk::arena
