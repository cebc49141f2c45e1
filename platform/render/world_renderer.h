// Base of the components that draw in the world (sprites, lines, texts, particles). The renderer
// draws every active and enabled one each frame, lower sortingOrder first, then in creation order.
#pragma once
#include <cstddef>

#include "platform/scene/component.h"

namespace sk {

class Camera;
class Renderer;

class WorldRenderer : public Component {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    int sortingOrder = 0;           // higher draws on top

    // Draws this component as `camera` sees it, in screen pixels through `renderer`.
    virtual void DrawWorld(Renderer& renderer, const Camera& camera) = 0;

    // Draws all live world renderers of the running engine, in order.
    static void DrawAll(Renderer& renderer, const Camera& camera);

private:
    size_t registrySlot_;  // where the list of live world renderers holds this one
};

}  // namespace sk
