// The consent flow of a start: update the consent information; when that works and a form is
// available, load it; when it is loaded and consent is still needed, show it. Any error is
// logged and ends the flow.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

class UmpManager final : public Component {
private:
    void Start() override;
};

}  // namespace sk::shell
