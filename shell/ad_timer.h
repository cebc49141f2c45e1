// A countdown label before an advertisement: for the last 3 seconds of every `timeToWait` it
// reads "Show Ad in: N" in place of `panel`; then both hide and the count starts again. It
// shows no advertisement itself.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Text;
}

namespace sk::shell {

class AdTimer final : public Component {
public:
    Ref<Text> timerText;                  // shown and hidden by enabling its component
    float timeTaken = 0;                  // seconds
    float timeToWait = 25;                // seconds
    bool timer = true;                    // counting
    Ref<GameObject> panel;

private:
    void Update() override;
};

}  // namespace sk::shell
