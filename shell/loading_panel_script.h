// The loading panel's own timer: each time it is shown it waits 2 s of game time, hides itself
// and sets the time scale back to 1.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class LoadingPanelScript final : public Component {
private:
    void OnEnable() override;
    Routine Lower();
};

}  // namespace sk::shell
