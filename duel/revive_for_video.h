// The survival end panel's "Watch Video" button: a tap on it, while it shows, plays a rewarded
// video; watched to the end, every health bar revives the run.
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class ReviveForVideo final : public Component {
public:
    bool requested = false;   // a video is being watched for this button

    // Every bar of the scene raises its revive request.
    static void ReviveAll();

private:
    void Update() override;
};

}  // namespace sk::duel
