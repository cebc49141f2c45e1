// The backdrop behind the standard banner: on start it takes the banner's place at the top-left
// corner (333.76 x 55) and moves "ButtonPause" to the top-right corner.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class BannerBackScripts final : public Component {
public:
    static constexpr float kWidth = 333.76f, kHeight = 55;   // reference units

private:
    void Start() override;
};

}  // namespace sk::shell
