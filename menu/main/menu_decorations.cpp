/*
 * Four independent components that share no state: two act once in Start, two redo their work
 * every frame in Update.
 */
#include "menu/main/menu_decorations.h"

#include "platform/core/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/image.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"

namespace sk::menu {

void OnTextLayer::Start() {
    if (auto* text = gameObject()->GetComponent<TextMesh>()) text->sortingOrder = Order != 0 ? Order : 500;
}

void rotatePingPongZ::Update() {
    float dt = Time::delta();
    timer += falling_ ? -dt : dt;
    if (!falling_ && timer >= maxTime) falling_ = true;
    if (falling_ && timer <= 0) falling_ = false;
    // The turn grows with `timer`, so motion is slowest near 0 and fastest near `maxTime`. With
    // speed 30 and maxTime 1, a rise adds up to about 15 degrees and the fall takes about 15 back.
    float turn = speed * dt * timer;
    transform().SetLocalRotation(transform().localRotation() + (falling_ ? -turn : turn));
}

void lineRenderPivots::Update() {
    auto* line = gameObject()->GetComponent<LineRenderer>();
    if (!line || !a || !b) return;
    // The points below are world positions; read as local ones they would shift with this object's
    // own transform.
    line->useWorldSpace = true;
    line->SetPositions({a->transform().position(), b->transform().position()});
}

void weaponUifiller::Start() {
    if (!Prefabs::Has(prefab)) return;
    for (int i = 0; i < numberToCreate; ++i) {
        GameObject* copy = Prefabs::Instantiate(prefab, transform().position(), 0, &transform());
        // A copy without an Image keeps its own look.
        if (auto* image = copy ? copy->GetComponent<Image>() : nullptr)
            image->color = Color(Random::RangeFloat(0, 1), Random::RangeFloat(0, 1), Random::RangeFloat(0, 1), 1);
    }
}

}  // namespace sk::menu
