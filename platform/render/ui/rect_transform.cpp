/*
 * Computes screen rectangles on demand by climbing the hierarchy, storing no results, so a moved
 * ancestor or resized screen shows in the next call. screenRect and RectOf call each other upwards
 * until a canvas or a missing parent supplies the whole screen.
 */
#include "platform/render/ui/rect_transform.h"

#include "platform/input/input_system.h"
#include "platform/render/ui/canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {
namespace {

Rect ScreenRect() {
    Vec2 s = Engine::Current().GetSystem<InputSystem>().screenSize();
    return {0, 0, s.x, s.y};
}

}  // namespace

void RectTransform::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
    // Sharing the point between anchor and pivot makes {1, 0} place this rectangle's bottom-right
    // corner relative to the parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

GameObject* RectTransform::CreatePinned(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position,
                                        Vec2 size) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->Pin(anchor, position, size);
    return g;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

Rect RectTransform::screenRect() const {
    const GameObject& obj = *gameObject();
    if (obj.GetComponent<Canvas>()) return ScreenRect();
    const Transform* parent = obj.transform().parent();
    Rect p = parent ? RectOf(*parent->gameObject()) : ScreenRect();
    float s = ScaleOf(obj);
    Vec2 lo{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    Vec2 hi{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    // With a parent 800 wide at x 0, anchors and pivot at 0.5, sizeDelta 100, position 10 and
    // scale 2: the width is 200, the pivot lands at 420 and the left edge at 320.
    Vec2 size = hi - lo + sizeDelta * s;
    Vec2 pivotAt = lo + Vec2::Scale(hi - lo, pivot) + anchoredPosition * s;
    Vec2 corner = pivotAt - Vec2::Scale(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::RectOf(const GameObject& obj) {
    if (obj.GetComponent<Canvas>()) return ScreenRect();
    if (const RectTransform* rt = obj.GetComponent<RectTransform>()) return rt->screenRect();
    // An object without a RectTransform passes on the rectangle of its parent.
    const Transform* parent = obj.transform().parent();
    return parent ? RectOf(*parent->gameObject()) : ScreenRect();
}

float RectTransform::ScaleOf(const GameObject& obj) {
    const Canvas* c = obj.GetComponentInParent<Canvas>();
    return c ? c->scaleFactor() : 1.0f;
}

}  // namespace sk
