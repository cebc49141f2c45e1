// The "LEVEL n" caption of story levels, carried by the main camera; elsewhere it removes itself.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

class levelTextNum final : public Component {
public:
    Ref<GameObject> texts, texts1, texts2;  // text objects (TextMesh) showing the caption

private:
    void Start() override;
};

}  // namespace sk::arena
