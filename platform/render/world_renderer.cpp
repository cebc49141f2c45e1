#include "platform/render/world_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/scene/game_object.h"

namespace sk {

namespace {
// Every world renderer alive, cheaper than walking all components. The order is of no matter,
// since drawing sorts them, so one leaves in constant time: a scene's hundreds of sprites
// going at once do not each search the list.
std::vector<WorldRenderer*>& Registry() {
    static std::vector<WorldRenderer*> all;
    return all;
}
}  // namespace

WorldRenderer::WorldRenderer() : registrySlot_(Registry().size()) { Registry().push_back(this); }

WorldRenderer::~WorldRenderer() {
    auto& all = Registry();
    WorldRenderer* last = all.back();
    all[registrySlot_] = last;
    last->registrySlot_ = registrySlot_;
    all.pop_back();
}

void WorldRenderer::DrawAll(Renderer& renderer, const Camera& camera) {
    static std::vector<WorldRenderer*> live;  // kept from frame to frame: drawing allocates nothing here
    live.clear();
    for (WorldRenderer* w : Registry())
        if (w->gameObject() && !w->destroyPending() && !w->gameObject()->destroyPending() && w->isActiveAndEnabled())
            live.push_back(w);
    std::stable_sort(live.begin(), live.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->id() < b->id();
    });
    for (WorldRenderer* w : live) w->DrawWorld(renderer, camera);
}

}  // namespace sk
