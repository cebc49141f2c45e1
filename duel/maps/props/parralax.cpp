#include "duel/maps/props/parralax.h"

#include <algorithm>
#include <vector>

#include "duel/weapons/fighter_gear.h"
#include "platform/core/recycled_blocks.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

const MessageTable Parralax::kMessages{{"AdaptToSky", &Parralax::AdaptToSky}};

void Parralax::Start() {
    if (!Camera) Camera = GameObject::Find("Main Camera");
    if (!Background)
        if (GameObject* sky = GameObject::Find("SwordCharge")) Background = sky->GetComponent<LineRenderer>();
    if (GameObject* cam = Camera.get()) ActualCamPos = PastCamPos = cam->transform().position();
    if (AdaptColor) Invoke("AdaptToSky", kColourDelay);
}

void Parralax::FixedUpdate() {
    GameObject* cam = Camera.get();
    if (!cam) return;
    ActualCamPos = cam->transform().position();
    transform().Translate((PastCamPos - ActualCamPos) * Speed * Time::fixedDelta());
    PastCamPos = ActualCamPos;
}

void Parralax::AdaptToSky() {
    LineRenderer* sky = Background.get();
    if (!sky) return;
    // Every piece of the layer, so that a range drawn in several parts stays one colour.
    gameObject()->ForEachComponentInChildren<SpriteRenderer>(false, [sky](SpriteRenderer* r) {
        r->color = Color(sky->startColor.r, sky->startColor.g, sky->startColor.b, r->color.a);
    });
}

namespace maps {

GameObject* BuildParralax(Transform* map, Vec2 foot, float width, float height, int peaks, float speed, Color color,
                          bool adaptColor, int order) {
    GameObject* g = GameObject::Create("Parralax", map);
    g->transform().SetLocalPosition(foot);
    // One polygon: a row of peaks of changing heights over a flat foot that reaches well below.
    // In recycled memory, as the sprite it becomes: the map is built again each round.
    std::vector<Vec2, RecycledAllocator<Vec2>> outline;
    outline.reserve(static_cast<size_t>(2 * std::max(peaks, 0) + 3));
    outline.push_back({-width / 2, -height});
    for (int i = 0; i <= 2 * peaks; ++i) {
        const float x = -width / 2 + width * static_cast<float>(i) / static_cast<float>(2 * peaks);
        const float h = (i % 2 == 0) ? height * 0.25f : height * (0.65f + 0.35f * static_cast<float>((i * 7) % 5) / 4.0f);
        outline.push_back({x, h});
    }
    outline.push_back({width / 2, -height});
    SpriteObject("montagnes", &g->transform(), {}, Sprite::Polygon(outline), {}, color, order);
    auto* p = g->AddComponent<Parralax>();
    p->Speed = speed;
    p->AdaptColor = adaptColor;
    return g;
}

}  // namespace maps
}  // namespace sk::duel
