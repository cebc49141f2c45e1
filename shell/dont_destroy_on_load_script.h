// Keeps its object alive across scene loads. The music object "s_MainMusic" exists once: a later
// copy (the start scene built again) destroys itself and the first one plays on.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::shell {

inline constexpr const char* kMainMusicName = "s_MainMusic";

class DontDestroyOnLoadScript final : public Component {
public:
    static Ref<DontDestroyOnLoadScript> instance;  // the surviving "s_MainMusic" keeper

private:
    void Awake() override;
};

}  // namespace sk::shell
