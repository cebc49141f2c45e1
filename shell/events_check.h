// "EventsCheck": a small scene that reports a battle's three events over a few seconds and
// offers buttons for an interstitial, a rewarded video (+500 coins) and the medium-rectangle
// banner, with the coins and the ads' readiness on screen. It needs the persistent services.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Text;
}

namespace sk::shell {

inline constexpr const char* kEventsCheckScene = "EventsCheck";

// Registers nothing; the caller registers it: SceneRegistry::Register(kEventsCheckScene, -1, BuildEventsCheck).
void BuildEventsCheck();

// Reports "LevelStart" on start, "LevelWin" `step` seconds later and "LevelFailed" after as
// many again; keeps the status label current.
class EventsCheck final : public Component {
public:
    float step = 1.5f;                    // seconds of game time between reports
    Ref<Text> status;
    int reported = 0;                     // events reported so far

private:
    void Start() override;
    void Update() override;
    Routine Report();
};

}  // namespace sk::shell
