/*
 * Builds a weapon's picture out of plain sprite objects under a display. ShowWeaponIcon finds the
 * template through the catalogue, replaces the previous picture, and has CopyDrawing rebuild the
 * "weap2" subtree under a scaled and turned root. The template itself is only read.
 */
#include "arena/weapon_icon.h"

#include <algorithm>

#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::arena {
namespace {
constexpr const char* kPicture = "weaponPicture";

// A drawing-only copy of `from` (sprite, tint, size, order) under `parent`, with its children.
GameObject* CopyDrawing(const GameObject& from, Transform* parent, int orderShift) {
    // Only the transform and the sprite are carried over, so the picture has none of the weapon's
    // other components. Children recurse with the same shift, which keeps their order relative to
    // one another.
    GameObject* g = GameObject::Create(from.name, parent);
    g->transform().SetLocalPosition(from.transform().localPosition());
    g->transform().SetLocalRotation(from.transform().localRotation());
    g->transform().SetLocalScale(from.transform().localScale());
    if (const auto* s = from.GetComponent<SpriteRenderer>()) {
        auto* copy = g->AddComponent<SpriteRenderer>();
        copy->sprite = s->sprite;
        copy->color = s->color;
        copy->size = s->size;
        copy->sortingOrder = s->sortingOrder + orderShift;
    }
    for (Transform* c : from.transform().children()) CopyDrawing(*c->gameObject(), &g->transform(), orderShift);
    return g;
}
}  // namespace

bool ShowWeaponIcon(GameObject* display, int templateNumber, float size, int sortingOrder) {
    WeaponCollector* catalogue = WeaponCollector::Find();
    GameObject* weapon = catalogue && display ? catalogue->Template(templateNumber) : nullptr;
    Transform* picture = weapon ? weapon->transform().Find("weap2") : nullptr;
    // Every lookup that can fail comes before the first change, so a false return leaves the old
    // picture in place.
    if (!picture) return false;
    Transform* holder = display->transform().Find("icon");
    if (!holder) holder = &display->transform();
    if (Transform* old = holder->Find(kPicture)) Object::Destroy(old->gameObject());

    // The drawing hangs from its grip along -y; turn it across the display, centred on its length.
    const auto* sprite = picture->gameObject()->GetComponent<SpriteRenderer>();
    // The lower bound of 0.5 keeps the division below from blowing up a tiny sprite; 2 stands in
    // when there is no sprite to measure.
    const float length = sprite && sprite->sprite ? std::max(sprite->sprite->worldSize.y, 0.5f) : 2.0f;
    // With a requested order of 1300 and a picture at 5 the shift is 1295, so a child at 6 lands
    // on 1301.
    const int shift = sortingOrder - (sprite ? sprite->sortingOrder : 0);
    GameObject* root = GameObject::Create(kPicture, holder);
    const float scale = size / length;
    root->transform().SetLocalScale({scale, scale});
    root->transform().SetLocalRotation(-45);
    GameObject* drawing = CopyDrawing(*picture->gameObject(), &root->transform(), shift);
    // Replaces the position copied from the template. The offset is in the root's unscaled space:
    // at size 3 and length 2 the scale is 1.5, so the offset of 1 becomes 1.5 in the holder.
    drawing->transform().SetLocalPosition({0, length / 2});
    drawing->transform().SetLocalRotation(0);

    if (Transform* name = display->transform().Find("weaponName"))
        if (auto* text = name->gameObject()->GetComponent<TextMesh>())
            if (auto* main = weapon->GetComponent<WeaponMain>()) text->text = main->weaponName;
    return true;
}

}  // namespace sk::arena
