// The characteristics panel of the inventory ("itemsCharacteristics"): the statistics of the
// tapped item, or hidden.
#pragma once
#include <string>

#include "platform/scene/component.h"

namespace sk::menu {

class itemSelected final : public Component {
public:
    static constexpr const char* kObjectName = "itemsCharacteristics";
    // Shows item `ss`'s weapon with its bonuses, or hides the panel when `ss` is "".
    void SetSelected(std::string ss);
    const MessageTable* messages() const override;
};

}  // namespace sk::menu
