// A small picture of a duel map for the duel menu: its sky gradient and its pieces, scaled into
// the element's rectangle. The random index shows a question mark instead.
#pragma once
#include <memory>

#include "platform/render/ui/ui_element.h"

namespace sk {
class Sprite;
}

namespace sk::duel::maps {

class MapPreview final : public UIElement {
public:
    int map = 0;   // the map index shown

    void DrawUI(Renderer& r) override;

private:
    std::shared_ptr<Sprite> sky_;   // the gradient of map `skyOf_`
    int skyOf_ = -1;
};

}  // namespace sk::duel::maps
