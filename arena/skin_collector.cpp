/*
 * Dress walks the direct children of a fighter's root and chooses the sprite and tint lists by
 * part name; At looks up the entry and Wear applies what it found.
 */
#include "arena/skin_collector.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "profile/player_profile.h"

namespace sk::arena {

namespace {
template <typename T>
const T* At(const std::vector<T>& list, int i) {
    // count() follows `head` alone, so another list may be shorter; a null then leaves that part's
    // sprite or colour as it was.
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}

void Wear(GameObject* part, const std::shared_ptr<Sprite>* sprite, const Color* color) {
    auto* r = part->GetComponent<SpriteRenderer>();
    if (!r) return;
    if (sprite) r->sprite = *sprite;
    if (color) r->color = *color;
}
}  // namespace

SkinCollector* SkinCollector::Find() {
    GameObject* g = GameObject::Find(kObjectName);
    return g ? g->GetComponent<SkinCollector>() : nullptr;
}

int SkinCollector::OpponentSkin(int skn) const {
    // With fewer than two skins there is no other to offer, and an empty table must not reach the
    // modulo below.
    if (count() < 2 || skn != PlayerProfile::GetInt("curSkin")) return skn;
    // The last skin wraps round: of 5 skins, 4 becomes 0.
    return (skn + 1) % count();
}

void SkinCollector::Dress(GameObject* fighterRoot, int skn) const {
    if (!fighterRoot || !Has(skn)) return;
    for (Transform* part : fighterRoot->transform().children()) {
        const std::string& n = part->gameObject()->name;
        if (n == "_BodyMain") {
            // The body wears its sprite itself; the other parts only group the pieces that do.
            Wear(part->gameObject(), At(body, skn), At(bodyColor, skn));
            continue;
        }
        const std::vector<std::shared_ptr<Sprite>>* sprites =
            n == "FOOT" ? &leg : n == "HAND" ? &hand : n == "HEAD" ? &head : nullptr;
        if (!sprites) continue;
        const std::vector<Color>& colors = n == "FOOT" ? legColor : n == "HAND" ? handColor : headColor;
        for (Transform* piece : part->children()) Wear(piece->gameObject(), At(*sprites, skn), At(colors, skn));
    }
}

}  // namespace sk::arena
