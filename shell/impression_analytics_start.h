// Start-up of the secondary (advertising-impression) analytics service: once its dependency
// check answers "available", it switches data collection on and sets the sign-up method.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class ImpressionAnalyticsStart final : public Component {
public:
    static constexpr const char* kSignUpMethod = "sign_up_method";

private:
    void Start() override;
};

}  // namespace sk::shell
