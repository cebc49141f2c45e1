// The splash's hand-over: 3.5 seconds after the splash appears, the start scene gives way to the
// main menu (build number 1), and the very first hand-over ever is counted ("FirstTimeEvent"
// "Splash"). Anywhere but the start scene it does nothing.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

inline constexpr const char* kFirstScene = "firstScene";

class translateLanguages final : public Component {
public:
    float wait = 3.5f;  // seconds of game time before the hand-over

private:
    void Start() override;
    Routine Splash();
};

}  // namespace sk::shell
