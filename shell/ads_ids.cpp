#include "shell/ads_ids.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/device.h"
#include "profile/player_profile.h"

namespace sk::shell {

void AdsIds::Awake() {
    // 0 means the size could not be told: that is no reason to switch advertising off.
    int mb = Device::SystemMemoryMB();
    if (mb > 0 && mb <= kSmallDeviceMB) {
        PlayerProfile::SetInt("AdsStop", 1);
        PlayerProfile::SetInt("NoAds", 1);
    }
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Engine::Current().DontDestroyOnLoad(gameObject());
}

void AdsIds::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

}  // namespace sk::shell
